#pragma once

#include <functional>
#include <optional>

#include "app/boot/popup_offer_purchase.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"

namespace app {

// The autoplay bot's way with the live-ops popups that open over the lobby
// (campaign creatives, lasting creatives, the piggy bank): each is read
// for a moment, then closed by its own close control, as a player does;
// an open one would take the taps meant for the lobby. Told to buy, it
// first buys the offer of each popup that has one (PopupOfferPurchase).
class LiveOpsPopupTaps {
 public:
  // Frames a popup stays open before its close is tapped.
  static constexpr int kReadFrames = 60;

  // `tap` presses and releases at a screen point.
  explicit LiveOpsPopupTaps(std::function<void(engine::Vector2)> tap) : tap_(std::move(tap)) {}

  // From now on buys each popup's offer before closing it; `coins` is the
  // balance now.
  void BuyOffers(std::function<int()> coins) { purchase_.emplace(tap_, std::move(coins)); }

  // One frame; true while a popup is open (the frame is the popup's).
  bool Tick(long long frame);
  // The popups closed so far, the piggy bank's among them.
  [[nodiscard]] int closed() const { return closed_; }
  [[nodiscard]] int piggyBanksClosed() const { return piggyBanksClosed_; }
  // Popup offers bought so far.
  [[nodiscard]] int bought() const { return purchase_ ? purchase_->bought() : 0; }

 private:
  std::function<void(engine::Vector2)> tap_;
  engine::ObjectRef<engine::GameObject> open_;
  long long closeAt_ = 0;
  bool piggy_ = false;
  bool closeTapped_ = false;
  int closed_ = 0;
  int piggyBanksClosed_ = 0;
  std::optional<PopupOfferPurchase> purchase_;
};

}  // namespace app

#pragma once

#include <functional>

#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"

namespace Calmorren::LiveOps {
class LiveOpsPopupComponent;
}

namespace app {

// The session's purchase from a live-ops popup, by taps as a player makes
// it: the buy button of the popup's offer open to buy (a sequence's current
// step), then the store's Buy. It is bought once the coins rose and, in a
// sequence, another step opened. One purchase per popup shown; a purchase
// with no outcome in time is given up, and the popup is closed either way.
class PopupOfferPurchase {
 public:
  // Frames the purchase may take before it is given up.
  static constexpr int kOutcomeFrames = 1200;

  // `tap` presses and releases at a screen point; `coins` is the balance now.
  PopupOfferPurchase(std::function<void(engine::Vector2)> tap, std::function<int()> coins)
      : tap_(std::move(tap)), coins_(std::move(coins)) {}

  // A popup opened: its offer may be bought.
  void Open() { step_ = Step::Buy; }
  // One frame over the open popup; true while its purchase holds it open.
  bool Tick(long long frame, Calmorren::LiveOps::LiveOpsPopupComponent& popup);
  // Purchases whose coins arrived.
  [[nodiscard]] int bought() const { return bought_; }

 private:
  enum class Step { Buy, AnswerStore, AwaitOutcome, Over };
  [[nodiscard]] bool Bought(Calmorren::LiveOps::LiveOpsPopupComponent& popup) const;

  std::function<void(engine::Vector2)> tap_;
  std::function<int()> coins_;
  Step step_ = Step::Over;
  long long pausedUntil_ = 0;
  long long givenUpAt_ = 0;
  int coinsBefore_ = 0;
  bool sequence_ = false;
  engine::ObjectRef<engine::GameObject> tapped_;
  int bought_ = 0;
};

}  // namespace app

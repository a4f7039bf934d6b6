#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/runtime/math.h"

namespace app {

// The autoplay bot's purchase, by taps as a player makes it: the lobby's
// "Shop" tab, the buy button of the first coin pack, the store's Buy, then
// the success panel's Collect; done once the shop is back with the coins.
class ShopAutobuy {
 public:
  enum class Step { OpenShop, Buy, AnswerStore, Collect, AwaitCoins, Done };

  // `tap` presses and releases at a screen point.
  explicit ShopAutobuy(std::function<void(engine::Vector2)> tap) : tap_(std::move(tap)) {}

  // One frame of the purchase; true once it is over. `coins` is the
  // balance now.
  bool Tick(long long frame, int coins);
  [[nodiscard]] Step step() const { return step_; }
  // "autobuy: <product> for <price>, coins <before> -> <after>", once done.
  [[nodiscard]] std::string Line() const;

 private:
  bool TapShopTab();
  bool TapFirstCoinPack();
  bool TapStoreBuy();
  bool TapCollect();

  std::function<void(engine::Vector2)> tap_;
  Step step_ = Step::OpenShop;
  long long pausedUntil_ = 0;
  std::optional<int> coinsBefore_;
  int coinsAfter_ = 0;
  std::string product_;
};

}  // namespace app

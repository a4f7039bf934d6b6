#pragma once

#include "engine/runtime/event.h"

namespace meta {

// The player's coin balance.
class IUserCoinsService {
 public:
  virtual ~IUserCoinsService() = default;
  // After every accepted change of the balance made through the service.
  engine::Event<> CoinAmountChanged;
  [[nodiscard]] virtual int CurrentCoins() const = 0;
  // A negative amount leaves 0; the event is raised in any case.
  virtual void SetCoins(int amount) = 0;
  // A non-positive amount is refused (logged, nothing raised).
  virtual void AddCoins(int amount) = 0;
  // A non-positive amount or one above the balance is refused (logged,
  // nothing raised).
  virtual void RemoveCoins(int amount) = 0;
  // At least 1.
  [[nodiscard]] virtual int GetCoinsForLevelWin(int levelNumber) const = 0;
  // The extra coins of the rewarded ad after that win.
  [[nodiscard]] virtual int GetCoinsForRewardedAd(int levelNumber) const = 0;
};

}  // namespace meta

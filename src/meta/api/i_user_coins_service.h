#pragma once

#include "engine/runtime/event.h"

namespace meta {

// The player's coin balance.
class IUserCoinsService {
 public:
  virtual ~IUserCoinsService() = default;
  [[nodiscard]] virtual int CurrentCoins() const = 0;
  // A removal above the balance is refused (logged, nothing raised).
  virtual void RemoveCoins(int amount) = 0;
  // After every change of the balance made through the service.
  engine::Event<> CoinAmountChanged;
};

}  // namespace meta

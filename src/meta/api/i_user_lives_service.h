#pragma once

#include "engine/runtime/event.h"

namespace meta {

// The player's lives: available ones and the one staked on the level in play.
class IUserLivesService {
 public:
  virtual ~IUserLivesService() = default;
  // After every change of the count.
  engine::Event<> LivesAmountChanged;
  engine::Event<> LivesAmountDecreased;
  // Available plus locked lives.
  [[nodiscard]] virtual int CurrentLives() const = 0;
  [[nodiscard]] virtual int LockedLives() const = 0;
  virtual void SetLives(int newAmount) = 0;
  // Capped at the larger of 5 and the configured maximum; raises
  // LivesAmountChanged at once, whether or not anything was added.
  virtual void AddLives(int amount) = 0;
  virtual void LockLife() = 0;
  virtual void UnlockLives() = 0;
  virtual void RemoveLockedLives() = 0;
};

}  // namespace meta

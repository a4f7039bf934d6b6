#pragma once

#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"

namespace meta {

// The player's lives: available ones and the one staked on the level in
// play. A level start locks a life, a win gives it back, a loss, exit or
// restart consumes it.
class IUserLivesService : public engine::di::IInitializable {
 public:
  // Raised by SetLives, AddLives and RemoveLockedLives.
  engine::Event<> LivesAmountChanged;
  // Raised by SetLives to a lower count and by RemoveLockedLives.
  engine::Event<> LivesAmountDecreased;
  // Available plus locked.
  [[nodiscard]] virtual int CurrentLives() const = 0;
  [[nodiscard]] virtual int LockedLives() const = 0;
  virtual void SetLives(int newAmount) = 0;
  // Capped at the larger of 5 and the configured maximum.
  virtual void AddLives(int amount) = 0;
  // Nothing while a life is locked or infinite lives run.
  virtual void LockLife() = 0;
  virtual void UnlockLives() = 0;
  virtual void RemoveLockedLives() = 0;
};

}  // namespace meta

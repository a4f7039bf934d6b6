/*
 * Declares the contract for reading and changing a level's standing, with an event for listeners.
 */
#pragma once

#include "engine/runtime/event.h"

namespace level {

// Where the running level stands.
class IGameplayStatus {
 public:
  enum class Status { InProgress = 0, Victory = 1, LoseRevivable = 2, Abandoned = 3, Lose = 4 };

  virtual ~IGameplayStatus() = default;
  [[nodiscard]] virtual Status CurrentStatus() const = 0;
  // Returned by mutable reference so that callers can subscribe.
  virtual engine::Event<>& GameplayStatusChanged() = 0;
  virtual void ChangeStatus(Status status) = 0;
  virtual void Reset() = 0;
};

}  // namespace level

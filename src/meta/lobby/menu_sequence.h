#pragma once

#include "engine/async/task.h"

namespace meta {

class MenuScreenPresenter;

// A post-level lobby animation (coins won flying in, the chest progress).
// Lower priorities play first; the lobby ignores its start button while any
// sequence says it cannot be skipped.
class IMenuSequence {
 public:
  virtual ~IMenuSequence() = default;
  [[nodiscard]] virtual int Priority() const = 0;
  // Called on every sequence, in order, before any plays.
  virtual void Setup(MenuScreenPresenter& presenter) = 0;
  virtual engine::Task<> Play() = 0;
  [[nodiscard]] virtual bool CanBeSkip() const = 0;
};

}  // namespace meta

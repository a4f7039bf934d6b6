#pragma once

#include "engine/async/task.h"

namespace level::screens {

// An in-level screen's presenter as the gameplay states drive it.
class IGameplayScreenPresenter {
 public:
  virtual ~IGameplayScreenPresenter() = default;
  virtual engine::Task<> Enter() = 0;
  virtual engine::Task<> Exit() = 0;
};

}  // namespace level::screens

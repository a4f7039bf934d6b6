#pragma once

#include <functional>
#include <string>

#include "engine/async/task.h"

namespace engine {
class GameObject;
}

namespace level {

// Dims the screen around one object, shows the finger over it and a
// message, and lets only that object take taps.
class TutorialTapScreenPresenter {
 public:
  virtual ~TutorialTapScreenPresenter() = default;
  // Completes when the task returned by `nextStep` completes.
  virtual engine::Task<> Show(engine::GameObject& target, std::string message,
                              std::function<engine::Task<>()> nextStep) = 0;
  // Removes the dim, the finger, the message and the tap filter.
  virtual void Hide() = 0;
};

}  // namespace level

#pragma once

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/component.h"

namespace puzzle {

// A bottle animation on the bottle's view object.
class AnimationHandler : public engine::Component {
 public:
  // Completes when the animation is over.
  virtual engine::Task<> Play(engine::CancellationToken token) = 0;
  virtual void Stop() = 0;
};

}  // namespace puzzle

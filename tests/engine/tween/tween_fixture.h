#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween {

// A loop on a manual clock whose tweens default to linear, so values can be
// read straight off the time; the log is captured.
class TweenTest : public ::testing::Test {
 protected:
  TweenTest() { manager().set_default_ease(Ease::Linear); }

  TweenManager& manager() { return loop.Service<TweenManager>(); }
  // Steps frames of `delta` until `seconds` have passed.
  void Run(double seconds, double delta = 0.1) {
    const int frames = static_cast<int>(seconds / delta + 0.5);
    loop.StepFrames(frames, delta);
  }

  LogCapture log;
  PlayerLoop loop;
};

}  // namespace engine::tween

#pragma once

#include <functional>

#include "engine/runtime/player_loop.h"

namespace engine {

// Runs a PlayerLoop frame by frame on a manual clock, the way the headless
// host does (same loop set-up, no window): for tests and scripted runs.
class HeadlessRunner {
 public:
  static constexpr int kDefaultFrameRate = 60;

  // `start` runs once the loop exists, before the first frame (the host's
  // game start hook). Frames last 1 / target frame rate seconds (60 fps
  // when the game sets none).
  explicit HeadlessRunner(const std::function<void(PlayerLoop&)>& start = nullptr);

  PlayerLoop& loop() { return loop_; }
  [[nodiscard]] double frame_delta() const;

  // Runs up to `count` frames, stopping early when quit is requested;
  // returns the frames run.
  int RunFrames(int count);
  // Runs frames until `done` holds (tested before each frame) or
  // `max_frames` ran or quit is requested; returns whether `done` held.
  bool RunUntil(const std::function<bool()>& done, int max_frames);

 private:
  PlayerLoop loop_;
};

}  // namespace engine

/*
 * Advances a PlayerLoop by a delta worked out afresh from the target frame rate before each frame,
 * so elapsed real time plays no part.
 */
#include "engine/backend/headless_runner.h"

#include "engine/input/input.h"

namespace engine {

HeadlessRunner::HeadlessRunner(const std::function<void(PlayerLoop&)>& start) {
  loop_.time().set_target_frame_rate(kDefaultFrameRate);
  loop_.Service<Input>();
  if (start) start(loop_);
}

double HeadlessRunner::frame_delta() const {
  const int fps = loop_.time().target_frame_rate();
  return 1.0 / (fps > 0 ? fps : kDefaultFrameRate);
}

int HeadlessRunner::RunFrames(int count) {
  int ran = 0;
  for (; ran < count && !loop_.quit_requested(); ++ran) loop_.StepFrame(frame_delta());
  return ran;
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int max_frames) {
  for (int frame = 0; frame < max_frames; ++frame) {
    if (done()) return true;
    if (loop_.quit_requested()) return false;
    loop_.StepFrame(frame_delta());
  }
  // The last frame may have met the condition, so test once more; with max_frames 0 this is the
  // only test.
  return done();
}

}  // namespace engine

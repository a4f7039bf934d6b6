#pragma once

#include <chrono>
#include <functional>
#include <utility>

#include "engine/async/task.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/cancellation.h"

namespace engine {

// Waits on the current frame loop (PlayerLoop::Current()). All but
// EndOfFrame resume in the loop's Tasks phase; a cancelled token ends the
// wait at once as canceled (already cancelled: the task is canceled on
// return).

enum class DelayType { Scaled, Unscaled };

// Resumes in the Tasks phase of the next frame.
Task<> NextFrame(CancellationToken token = {});
// Resumes in the Tasks phase `frames` frames later; 0 or less completes at once.
Task<> DelayFrames(int frames, CancellationToken token = {});
// Resumes in the first Tasks phase by which `seconds` of the loop's scaled
// time (stopped while the time scale is 0) or unscaled time have passed;
// 0 or less completes at once.
Task<> Delay(double seconds, DelayType type = DelayType::Scaled, CancellationToken token = {});
inline Task<> Delay(double seconds, CancellationToken token) {
  return Delay(seconds, DelayType::Scaled, std::move(token));
}
template <class Rep, class Period>
Task<> Delay(std::chrono::duration<Rep, Period> wait, DelayType type = DelayType::Scaled, CancellationToken token = {}) {
  return Delay(std::chrono::duration<double>(wait).count(), type, std::move(token));
}
template <class Rep, class Period>
Task<> Delay(std::chrono::duration<Rep, Period> wait, CancellationToken token) {
  return Delay(wait, DelayType::Scaled, std::move(token));
}
// The predicate is tested at once, then once per frame in the Tasks phase;
// an exception it throws faults the task.
Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token = {});
Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token = {});
// Resumes in the EndOfFrame phase: of this frame when started before it,
// else of the next frame.
Task<> EndOfFrame(CancellationToken token = {});

// Cancelled when the current loop is asked to quit.
CancellationToken ApplicationExitToken();

}  // namespace engine

/*
 * Turns each kind of wait into a test on the loop's frame count, its clock or a caller's
 * predicate, and hands that test to the current loop's scheduler, which completes the returned
 * task. A wait with nothing left to wait for gets a finished task without entering a queue. The
 * loop is looked up when the wait starts, so the wait stays with it.
 */
#include "engine/async/awaitables.h"

#include <cstdint>
#include <utility>

#include "engine/async/completion_source.h"
#include "engine/async/delay_clock.h"
#include "engine/async/task_scheduler.h"
#include "engine/runtime/player_loop.h"

namespace engine {
namespace {

// Cancellation wins: even a zero-length wait comes back canceled when the token already is.
Task<> CompletedOrCanceled(const CancellationToken& token) {
  if (!token.IsCancellationRequested()) return Task<>::CompletedTask();
  TaskCompletionSource<> source;
  source.TrySetCanceled();
  return source.GetTask();
}

Task<> FramesFromNow(int frames, const CancellationToken& token) {
  auto& scheduler = TaskScheduler::Of(PlayerLoop::Current());
  // Fixed when the wait starts: 3 frames from frame 10 is due at 13, so the tests in frames 11 and
  // 12 fail.
  const std::int64_t due_frame = scheduler.loop().time().frame_count() + frames;
  return scheduler.WaitFor([&loop = scheduler.loop(), due_frame] { return loop.time().frame_count() >= due_frame; },
                           token);
}

}  // namespace

Task<> NextFrame(CancellationToken token) { return FramesFromNow(1, token); }

Task<> DelayFrames(int frames, CancellationToken token) {
  if (frames <= 0) return CompletedOrCanceled(token);
  return FramesFromNow(frames, token);
}

Task<> Delay(double seconds, DelayType type, CancellationToken token) {
  // Negated so that NaN, which fails any ordered comparison, completes at once instead of waiting
  // for an end it can never reach.
  if (!(seconds > 0)) return CompletedOrCanceled(token);
  auto& scheduler = TaskScheduler::Of(PlayerLoop::Current());
  const Time& time = scheduler.loop().time();
  // One lambda per clock keeps the capture within std::function's inline
  // storage: repeating waits then allocate nothing for their test.
  const double end = detail::DelayEnd(time, type, seconds);
  if (type == DelayType::Scaled) return scheduler.WaitFor([&time, end] { return time.time() >= end; }, token);
  return scheduler.WaitFor([&time, end] { return time.unscaled_time() >= end; }, token);
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
  // Tested first, so a cancelled wait never calls the predicate.
  if (token.IsCancellationRequested()) return CompletedOrCanceled(token);
  try {
    if (predicate()) return Task<>::CompletedTask();
  } catch (...) {
    // A throw from this first test becomes a faulted task, the same form a throw in a later frame
    // takes.
    TaskCompletionSource<> source;
    source.TrySetException(std::current_exception());
    return source.GetTask();
  }
  return TaskScheduler::Of(PlayerLoop::Current()).WaitFor(std::move(predicate), token);
}

Task<> WaitWhile(std::function<bool()> predicate, CancellationToken token) {
  return WaitUntil([predicate = std::move(predicate)] { return !predicate(); }, std::move(token));
}

Task<> EndOfFrame(CancellationToken token) { return TaskScheduler::Of(PlayerLoop::Current()).WaitForEndOfFrame(token); }

CancellationToken ApplicationExitToken() { return TaskScheduler::Of(PlayerLoop::Current()).ApplicationExitToken(); }

}  // namespace engine

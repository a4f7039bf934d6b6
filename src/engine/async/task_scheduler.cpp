/*
 * Drives waits from two handlers on the frame loop: the Tasks phase tests the queued waits and
 * then the periodic delays, and the EndOfFrame phase completes its own queue. Completing a wait
 * resumes its coroutine inside the pass, so the passes must stay valid while coroutines add waits,
 * cancel others or destroy delays. Cancellation completes a queued wait from outside, and the next
 * pass over that queue sweeps the entry out.
 */
#include "engine/async/task_scheduler.h"

#include <algorithm>
#include <coroutine>
#include <utility>

#include "engine/async/periodic_delay.h"

namespace engine {

TaskScheduler::TaskScheduler(PlayerLoop& loop) : loop_(loop) {
  tasks_handler_ = loop_.Add(LoopPhase::Tasks, [this] {
    ++tasks_phases_;
    RunDue(waits_);
    RunDuePeriodic();
  });
  end_of_frame_handler_ = loop_.Add(LoopPhase::EndOfFrame, [this] { RunDue(end_of_frame_); });
  quitting_subscription_ = loop_.quitting().Subscribe([this] { exit_source_.Cancel(); });
  // Covers a loop that was already asked to quit before the subscription was made.
  if (loop_.quit_requested()) exit_source_.Cancel();
}

TaskScheduler::~TaskScheduler() {
  loop_.Remove(tasks_handler_);
  loop_.Remove(end_of_frame_handler_);
  quitting_subscription_.Reset();
  // Dropping the waits destroys the coroutines still waiting on them.
  auto waits = std::move(waits_);
  auto end_of_frame = std::move(end_of_frame_);
  std::vector<std::coroutine_handle<>> waiting;
  // Every delay is unhooked and its handle taken before any frame is destroyed. Destroying a frame
  // may destroy delays living in it, and their destructors must then find no scheduler to detach
  // from and no handle to destroy a second time.
  for (PeriodicDelay* delay : std::exchange(periodic_, {})) {
    if (delay == nullptr) continue;
    delay->scheduler_ = nullptr;
    if (delay->waiting_) waiting.push_back(std::exchange(delay->waiting_, {}));
  }
  for (const auto frame : waiting) frame.destroy();
}

Task<> TaskScheduler::WaitFor(std::function<bool()> due, const CancellationToken& token) {
  return Add(waits_, std::move(due), token);
}

// A null test means due at the next EndOfFrame pass.
Task<> TaskScheduler::WaitForEndOfFrame(const CancellationToken& token) { return Add(end_of_frame_, nullptr, token); }

Task<> TaskScheduler::Add(std::deque<Wait>& queue, std::function<bool()> due, const CancellationToken& token) {
  TaskCompletionSource<> source;
  if (token.IsCancellationRequested()) {
    source.TrySetCanceled();
    return source.GetTask();
  }
  auto task = source.GetTask();
  // Cancelling completes the task at once, but the entry stays queued until the next pass.
  auto registration = token.Register([source] { source.TrySetCanceled(); });
  queue.push_back(Wait{std::move(due), std::move(source), std::move(registration)});
  return task;
}

std::size_t TaskScheduler::pending_count() const {
  const auto waiting = std::ranges::count_if(
      periodic_, [](const PeriodicDelay* delay) { return delay != nullptr && static_cast<bool>(delay->waiting_); });
  // Counts waits cancelled since the last pass too, as they are still in their queue.
  return waits_.size() + end_of_frame_.size() + static_cast<std::size_t>(waiting);
}

void TaskScheduler::Attach(PeriodicDelay& delay) { periodic_.push_back(&delay); }

void TaskScheduler::Detach(PeriodicDelay& delay) {
  // Erasing during a pass would shift the slots RunDuePeriodic is indexing, so the slot is nulled
  // and removed when the pass ends.
  if (testing_periodic_)
    std::ranges::replace(periodic_, &delay, nullptr);
  else
    std::erase(periodic_, &delay);
}

void TaskScheduler::RunDuePeriodic() {
  testing_periodic_ = true;
  // Delays attached during the pass land beyond `count` and wait for the next one. Indexing
  // survives the reallocation such an attach may cause.
  const std::size_t count = periodic_.size();
  for (std::size_t i = 0; i < count; ++i) {
    PeriodicDelay* delay = periodic_[i];
    // A wait begun while phase 5 runs records 5, and 5 < 5 fails, so it is first tested in phase
    // 6.
    if (delay != nullptr && delay->started_in_phase_ < tasks_phases_ && delay->Due()) delay->Resume();
  }
  testing_periodic_ = false;
  std::erase(periodic_, nullptr);
}

void TaskScheduler::RunDue(std::deque<Wait>& queue) {
  // Only the waits present now are tested; completing one resumes its
  // coroutine, which may add more (a deque keeps references to the rest).
  const std::size_t count = queue.size();
  for (std::size_t i = 0; i < count; ++i) {
    Wait& wait = queue[i];
    if (wait.source.IsCompleted()) continue;
    const auto source = wait.source;
    try {
      if (!wait.due || wait.due()) source.TrySetResult();
    } catch (...) {
      source.TrySetException(std::current_exception());
    }
  }
  // Waits added while running sit after `count`; keep them in order.
  std::size_t kept = 0;
  // Slides pending waits down over completed ones: with entries 0 and 2 of five done, 1, 3 and 4
  // move to 0, 1 and 2, and the queue shrinks to 3.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (queue[i].source.IsCompleted()) continue;
    if (kept != i) queue[kept] = std::move(queue[i]);
    ++kept;
  }
  queue.resize(kept);
}

}  // namespace engine

/*
 * Runs queued asynchronous steps one at a time. Enqueue starts Run on an idle auto-run queue, and
 * Run takes steps from the front until none is left or its token is cancelled. Dispose cancels the
 * token that auto-started runs wait on, so such a run stops waiting for an unfinished step.
 */
#include "puzzle/controllers/task_sequence.h"

#include "engine/async/completion_source.h"
#include "engine/async/task_combinators.h"
#include "engine/runtime/log.h"

namespace puzzle {
namespace {

// Awaits `task`, giving up when `cancellation` is requested first. Returns
// false when cancelled; rethrows the task's fault.
engine::Task<bool> AwaitUnlessCancelled(engine::Task<> task, engine::CancellationToken cancellation) {
  if (!task.IsCompleted() && cancellation.CanBeCanceled()) {
    engine::TaskCompletionSource<> cancelled;
    auto registration = cancellation.Register([cancelled] { cancelled.TrySetResult(); });
    // Index 1 is the cancellation task. The step itself is not stopped by this, only no longer
    // waited for.
    const std::size_t first = co_await engine::WhenAny(std::vector<engine::Task<>>{task, cancelled.GetTask()});
    if (first == 1) co_return false;
  }
  co_await task;
  co_return true;
}

}  // namespace

TaskSequence::TaskSequence(bool isAutoRun) : isAutoRun_(isAutoRun) {}

TaskSequence::~TaskSequence() { Dispose(); }

void TaskSequence::Enqueue(Step step) {
  sequence_.push_back(std::move(step));
  if (isAutoRun_ && !IsRunning) Run(cancellationTokenSource_.Token()).Forget();
}

engine::Task<> TaskSequence::Run(engine::CancellationToken cancellation) {
  IsRunning = true;
  while (!sequence_.empty() && !cancellation.IsCancellationRequested()) {
    // Taken off the queue before it runs, because a step may enqueue more; IsRunning keeps that
    // Enqueue from starting a second run.
    Step step = std::move(sequence_.front());
    sequence_.pop_front();
    try {
      if (!co_await AwaitUnlessCancelled(step(), cancellation)) break;
    } catch (const engine::OperationCanceledException&) {
      // A step cancelled from outside ends only itself.
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    }
  }
  IsRunning = false;
}

void TaskSequence::Dispose() {
  cancellationTokenSource_.Cancel();
  sequence_.clear();
  cancellationTokenSource_.Dispose();
}

}  // namespace puzzle

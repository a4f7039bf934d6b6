#pragma once

#include <deque>
#include <functional>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace puzzle {

// A queue of asynchronous steps run strictly one after another (one bottle's
// or one order slot's animations and blocker steps).
class TaskSequence {
 public:
  using Step = std::function<engine::Task<>()>;

  explicit TaskSequence(bool isAutoRun);
  TaskSequence(const TaskSequence&) = delete;
  TaskSequence& operator=(const TaskSequence&) = delete;
  ~TaskSequence();

  // Appends the step; an idle auto-run queue starts running at once, so every
  // step that is already complete has run when Enqueue returns.
  void Enqueue(Step step);
  // Runs the queued steps until the queue is empty or `cancellation` is
  // requested (the remaining steps then stay queued). A step that fails is
  // logged and the run goes on, so later unblock steps still run.
  engine::Task<> Run(engine::CancellationToken cancellation);
  // Stops a waiting run and empties the queue; not used again afterwards.
  void Dispose();

  // A run is in progress.
  bool IsRunning = false;

 private:
  bool isAutoRun_;
  std::deque<Step> sequence_;
  engine::CancellationTokenSource cancellationTokenSource_;
};

}  // namespace puzzle

#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/player_loop.h"

namespace engine {

class PeriodicDelay;

// The loop service that resumes waiting tasks: in the Tasks phase of each
// frame it tests every wait that was pending when the phase began and
// completes those that are due (so a wait started during the phase is first
// tested in the next frame); in the EndOfFrame phase it completes the
// end-of-frame waits started before that phase began. A wait whose token is
// cancelled ends at once (inside Cancel()) as canceled. PeriodicDelays are
// tested in the same phase, after the waits. When the loop is destroyed,
// tasks still waiting are dropped unresumed.
class TaskScheduler {
 public:
  explicit TaskScheduler(PlayerLoop& loop);
  ~TaskScheduler();
  TaskScheduler(const TaskScheduler&) = delete;
  TaskScheduler& operator=(const TaskScheduler&) = delete;

  static TaskScheduler& Of(PlayerLoop& loop) { return loop.Service<TaskScheduler>(); }
  PlayerLoop& loop() { return loop_; }

  // Completes once `due` returns true in a Tasks phase; faults if it throws.
  // `due` is not called at once: callers test first themselves.
  Task<> WaitFor(std::function<bool()> due, const CancellationToken& token = {});
  Task<> WaitForEndOfFrame(const CancellationToken& token = {});

  // Cancelled when the loop is asked to quit.
  [[nodiscard]] CancellationToken ApplicationExitToken() const { return exit_source_.Token(); }

  // Waits in progress, a PeriodicDelay's included.
  [[nodiscard]] std::size_t pending_count() const;

 private:
  friend class PeriodicDelay;
  struct Wait {
    std::function<bool()> due;
    TaskCompletionSource<> source;
    CancellationRegistration registration;
  };

  Task<> Add(std::deque<Wait>& queue, std::function<bool()> due, const CancellationToken& token);
  static void RunDue(std::deque<Wait>& queue);
  void Attach(PeriodicDelay& delay);
  void Detach(PeriodicDelay& delay);
  void RunDuePeriodic();

  PlayerLoop& loop_;
  std::deque<Wait> waits_;
  std::deque<Wait> end_of_frame_;
  // Delays detached while the Tasks phase tests them leave a null until the
  // phase ends, so its loop over them keeps its indices.
  std::vector<PeriodicDelay*> periodic_;
  bool testing_periodic_ = false;
  std::uint64_t tasks_phases_ = 0;
  CancellationTokenSource exit_source_;
  Subscription quitting_subscription_;
  PlayerLoop::HandlerId tasks_handler_ = 0;
  PlayerLoop::HandlerId end_of_frame_handler_ = 0;
};

}  // namespace engine

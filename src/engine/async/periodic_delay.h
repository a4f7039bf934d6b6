#pragma once

#include <coroutine>
#include <cstdint>
#include <optional>

#include "engine/async/awaitables.h"
#include "engine/runtime/cancellation.h"

namespace engine {

class TaskScheduler;
class Time;

// A delay of one length that a coroutine awaits over and over (a poll, a
// heartbeat). Each wait reuses this object's state, so a loop of waits
// allocates nothing, where a Delay per turn allocates its task each time.
//
// Each Next() lasts `seconds` of scaled or unscaled time from when it is
// awaited, or a count of frames (a per-frame loop's NextFrame), and resumes
// in the Tasks phase, as Delay and DelayFrames do (0 or less completes at
// once). A cancelled token ends the wait in progress at once and every
// later one as canceled. One coroutine waits at a time. Destroying the delay
// or its loop while a coroutine waits destroys that coroutine unresumed.
// Made on the current loop (PlayerLoop::Current()); main thread only.
class PeriodicDelay {
 public:
  struct Frames {
    int count = 1;
  };

  explicit PeriodicDelay(double seconds, DelayType type = DelayType::Scaled, const CancellationToken& token = {});
  PeriodicDelay(double seconds, const CancellationToken& token) : PeriodicDelay(seconds, DelayType::Scaled, token) {}
  explicit PeriodicDelay(Frames frames, const CancellationToken& token = {});
  ~PeriodicDelay();
  PeriodicDelay(const PeriodicDelay&) = delete;
  PeriodicDelay& operator=(const PeriodicDelay&) = delete;

  class Awaiter {
   public:
    explicit Awaiter(PeriodicDelay& delay) : delay_(delay) {}
    [[nodiscard]] bool await_ready() const noexcept;
    // Throws std::logic_error when another coroutine is already waiting.
    void await_suspend(std::coroutine_handle<> waiting);
    // Throws OperationCanceledException once the token is cancelled.
    void await_resume() const;

   private:
    PeriodicDelay& delay_;
  };
  [[nodiscard]] Awaiter Next() { return Awaiter(*this); }

 private:
  friend class TaskScheduler;

  PeriodicDelay(double length, std::optional<DelayType> clock, const CancellationToken& token);
  [[nodiscard]] bool Due() const;
  // Where a wait begun now ends, on the delay's clock.
  [[nodiscard]] double End() const;
  void Resume();

  TaskScheduler* scheduler_;
  const Time& time_;
  // Seconds, or frames when there is no clock.
  const double length_;
  const std::optional<DelayType> clock_;
  double end_ = 0;
  // The scheduler's Tasks phase count when the wait began: a wait that
  // begins during that phase is first tested in the next one, as any wait.
  std::uint64_t started_in_phase_ = 0;
  bool canceled_ = false;
  std::coroutine_handle<> waiting_;
  CancellationRegistration registration_;
};

}  // namespace engine

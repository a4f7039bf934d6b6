#include "engine/async/periodic_delay.h"

#include <stdexcept>
#include <utility>

#include "engine/async/delay_clock.h"
#include "engine/async/task_scheduler.h"
#include "engine/runtime/player_loop.h"

namespace engine {

PeriodicDelay::PeriodicDelay(double seconds, DelayType type, const CancellationToken& token)
    : PeriodicDelay(seconds, std::optional(type), token) {}

PeriodicDelay::PeriodicDelay(Frames frames, const CancellationToken& token)
    : PeriodicDelay(frames.count, std::nullopt, token) {}

PeriodicDelay::PeriodicDelay(double length, std::optional<DelayType> clock, const CancellationToken& token)
    : scheduler_(&TaskScheduler::Of(PlayerLoop::Current())),
      time_(scheduler_->loop().time()),
      length_(length),
      clock_(clock) {
  scheduler_->Attach(*this);
  // One registration for every wait: a `this` capture fits std::function's
  // inline storage.
  registration_ = token.Register([this] {
    canceled_ = true;
    if (waiting_) Resume();
  });
}

PeriodicDelay::~PeriodicDelay() {
  registration_.Dispose();
  if (scheduler_ != nullptr) scheduler_->Detach(*this);
  // Nothing can resume it now. When this delay lives in that very frame the
  // frame is being destroyed by whoever took the handle, so none is left.
  if (const auto waiting = std::exchange(waiting_, {})) waiting.destroy();
}

bool PeriodicDelay::Due() const {
  if (!waiting_) return false;
  return (clock_ ? detail::DelayClock(time_, *clock_) : static_cast<double>(time_.frame_count())) >= end_;
}

double PeriodicDelay::End() const {
  return clock_ ? detail::DelayEnd(time_, *clock_, length_) : static_cast<double>(time_.frame_count()) + length_;
}

void PeriodicDelay::Resume() { std::exchange(waiting_, {}).resume(); }

bool PeriodicDelay::Awaiter::await_ready() const noexcept { return delay_.canceled_ || !(delay_.length_ > 0); }

void PeriodicDelay::Awaiter::await_suspend(std::coroutine_handle<> waiting) {
  if (delay_.waiting_) throw std::logic_error("PeriodicDelay: another coroutine is already waiting");
  delay_.waiting_ = waiting;
  // With its loop gone the wait never ends; the delay destroys the frame.
  if (delay_.scheduler_ == nullptr) return;
  delay_.end_ = delay_.End();
  delay_.started_in_phase_ = delay_.scheduler_->tasks_phases_;
}

void PeriodicDelay::Awaiter::await_resume() const {
  if (delay_.canceled_) throw OperationCanceledException();
}

}  // namespace engine

#include "engine/async/periodic_delay.h"

#include <stdexcept>
#include <utility>

#include "engine/async/delay_clock.h"
#include "engine/async/task_scheduler.h"
#include "engine/runtime/player_loop.h"

namespace engine {

PeriodicDelay::PeriodicDelay(double seconds, DelayType type, const CancellationToken& token)
    : scheduler_(&TaskScheduler::Of(PlayerLoop::Current())),
      time_(scheduler_->loop().time()),
      seconds_(seconds),
      type_(type) {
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

bool PeriodicDelay::Due() const { return waiting_ && detail::DelayClock(time_, type_) >= end_; }

void PeriodicDelay::Resume() { std::exchange(waiting_, {}).resume(); }

bool PeriodicDelay::Awaiter::await_ready() const noexcept { return delay_.canceled_ || !(delay_.seconds_ > 0); }

void PeriodicDelay::Awaiter::await_suspend(std::coroutine_handle<> waiting) {
  if (delay_.waiting_) throw std::logic_error("PeriodicDelay: another coroutine is already waiting");
  delay_.waiting_ = waiting;
  // With its loop gone the wait never ends; the delay destroys the frame.
  if (delay_.scheduler_ == nullptr) return;
  delay_.end_ = detail::DelayEnd(delay_.time_, delay_.type_, delay_.seconds_);
  delay_.started_in_phase_ = delay_.scheduler_->tasks_phases_;
}

void PeriodicDelay::Awaiter::await_resume() const {
  if (delay_.canceled_) throw OperationCanceledException();
}

}  // namespace engine

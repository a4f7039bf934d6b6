/*
 * Runs a tween's clock and life cycle. SetPosition guards Move, which checks the linked objects,
 * waits out the delay, starts the tween once, works out the cycle and hands it to Render; the end
 * of the last cycle leads to Kill for a tween outside a sequence. User code may kill the tween
 * during a step, so killed_ is tested again before going on.
 */
#include "engine/tween/tween_core.h"

#include <cmath>
#include <exception>
#include <limits>

#include "engine/runtime/log.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween::detail {

void TweenCore::SetLink(const Object& object) {
  link_ = ObjectRef<const Object>(&object);
  has_link_ = true;
}

void TweenCore::SetGuard(const Object& object) {
  guard_ = ObjectRef<const Object>(&object);
  has_guard_ = true;
}

double TweenCore::FullDuration() const {
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + std::max(0.0, CycleDuration()) * loops;
}

// The has_ flags tell a reference that was never set from one whose object is gone; only the
// second ends the tween.
bool TweenCore::LinksAlive() const {
  const auto alive = [](const ObjectRef<const Object>& ref) { return ref && ref->IsAlive(); };
  return (!has_link_ || alive(link_)) && (!has_guard_ || alive(guard_));
}

void TweenCore::Notify(const std::function<void()>& callback) const {
  if (!callback) return;
  try {
    callback();
  } catch (...) {
    Log::Exception(std::current_exception());
  }
}

void TweenCore::SetPosition(double time) {
  if (killed_) return;
  try {
    Move(time);
  } catch (...) {
    Log::Exception(std::current_exception());
    Kill(false);
  }
}

void TweenCore::Move(double time) {
  if (!LinksAlive()) {
    Kill(false);
    return;
  }
  position_ = time;
  const double play = std::max(0.0, time - delay);
  if (time - delay < -kTimeEpsilon) {
    // Only a sequence moves a tween back before its delay.
    if (started_) {
      completed_ = false;
      Render(0, 0, false);
    }
    return;
  }
  if (!started_) {
    started_ = true;
    Startup();
    if (on_start) on_start();
    if (killed_) return;
  }

  const double cycle_length = CycleDuration();
  const std::int64_t last_cycle = std::max(loops, 1) - 1;
  std::int64_t cycle = last_cycle;
  double local = std::max(0.0, cycle_length);
  bool finished = true;
  if (cycle_length > 0 && (loops < 0 || play < cycle_length * loops - kTimeEpsilon)) {
    // The epsilon counts a time just short of a boundary as the next cycle, and max keeps local
    // from going negative: with 2 s cycles, play 1.9999995 gives cycle 1 at 0. On a yo-yo, play
    // 2.5 gives cycle 1 at 0.5, shown mirrored at 1.5.
    cycle = static_cast<std::int64_t>(std::floor((play + kTimeEpsilon) / cycle_length));
    local = std::max(0.0, play - static_cast<double>(cycle) * cycle_length);
    finished = false;
  }
  const bool backward = loop_type == LoopType::Yoyo && cycle % 2 == 1;
  Render(cycle, backward ? std::max(0.0, cycle_length) - local : local, backward);
  if (killed_) return;
  if (on_update) on_update();
  if (killed_) return;

  if (!finished) {
    completed_ = false;
    return;
  }
  if (completed_) return;
  // Set before the callback, so a Kill(true) made inside it does not complete the tween twice.
  completed_ = true;
  if (on_complete) on_complete();
  // A nested tween stays alive so that its sequence can move it back and play it again.
  if (!nested_) Kill(false);
}

void TweenCore::Kill(bool complete) {
  if (killed_) return;
  if (complete && !completed_) {
    if (loops < 0) {
      const double cycle_length = CycleDuration();
      const double play = std::max(0.0, position_ - delay);
      // An endless tween gets a finite loop count: with 2 s cycles and 5 s played, loops becomes 3
      // and the end is at 6 s.
      loops = cycle_length > 0 ? static_cast<int>(std::floor(play / cycle_length)) + 1 : 1;
    }
    SetPosition(FullDuration());
    if (killed_) return;
  }
  // Set first, so a Kill made from OnKilled, on_kill or a listener returns at once, and a listener
  // added there runs immediately.
  killed_ = true;
  if (manager_ != nullptr) manager_->Forget(*this);
  OnKilled();
  Notify(on_kill);
  auto listeners = std::move(end_listeners_);
  end_listeners_.clear();
  for (const auto& listener : listeners) Notify(listener);
}

void TweenCore::AddEndListener(std::function<void()> listener) {
  if (killed_) {
    Notify(listener);
    return;
  }
  end_listeners_.push_back(std::move(listener));
}

void TweenCore::MarkNested() {
  nested_ = true;
  if (loops < 0) loops = 1;
}

float TweenerCore::Eased(float fraction) const {
  if (ease == Ease::Custom && curve) return curve->Evaluate(fraction);
  return Evaluate(ease, fraction, overshoot);
}

float TweenerCore::Fraction(double local, bool backward) const {
  // Avoids dividing by zero; two yo-yo cycles of zero length finish on the way back, at 0.
  if (duration_ <= 0) return backward ? 0.0f : 1.0f;
  return static_cast<float>(local / duration_);
}

}  // namespace engine::tween::detail

#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/object.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_id.h"

namespace engine::tween {

class TweenManager;

enum class LoopType {
  Restart,  // every cycle plays from the start again
  Yoyo,     // cycles alternate forward and back
};

namespace detail {

// Frame times and float durations rarely meet exactly: a moment within this
// many seconds of a boundary (start, cycle end, sequence item) counts as on it.
inline constexpr double kTimeEpsilon = 1e-6;

// The shared state behind a tween or sequence handle. Time runs from the
// moment of creation: first the delay, then the cycles. Every call into
// user code (getters, setters, callbacks) is guarded: an exception is
// logged and kills the tween, so no failure leaves the library.
class TweenCore {
 public:
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  [[nodiscard]] virtual bool is_sequence() const = 0;

  // Options, set through the handles.
  TweenId id;
  const void* target = nullptr;
  double delay = 0;
  int loops = 1;  // -1: endless
  LoopType loop_type = LoopType::Restart;
  bool ignore_time_scale = false;
  std::function<void()> on_start;
  std::function<void()> on_update;
  std::function<void()> on_complete;
  std::function<void()> on_kill;

  // Killed as soon as `object` is destroyed (or its destruction requested).
  void SetLink(const Object& object);
  // The object the tween writes to; its end kills the tween the same way.
  void SetGuard(const Object& object);

  [[nodiscard]] bool started() const { return started_; }
  [[nodiscard]] bool completed() const { return completed_; }
  [[nodiscard]] bool killed() const { return killed_; }
  [[nodiscard]] bool nested() const { return nested_; }
  // Seconds since creation, delay included.
  [[nodiscard]] double position() const { return position_; }
  // Delay plus every cycle; infinite when endless.
  [[nodiscard]] double FullDuration() const;

  void Advance(double delta) { SetPosition(position_ + delta); }
  // Shows the tween at `time` seconds since creation: starts it when the
  // delay is over, runs the update callback, and completes it at the end of
  // its last cycle. A top-level tween is killed once complete.
  void SetPosition(double time);
  // Ends the tween: with `complete` it first jumps to its end (an endless
  // one to the end of its current cycle). Runs OnKill, then the end
  // listeners, once.
  void Kill(bool complete);
  // Called once when the tween ends, after OnKill (at once if it has).
  void AddEndListener(std::function<void()> listener);
  // Hands the tween to a sequence; endless loops play once there.
  void MarkNested();

 protected:
  TweenCore() = default;

  [[nodiscard]] virtual double CycleDuration() const = 0;
  // Captures start values; runs once, when the delay is over.
  virtual void Startup() = 0;
  // Shows cycle `cycle` at `local` seconds into it (mirrored already on a
  // yo-yo's way back, which `backward` tells).
  virtual void Render(std::int64_t cycle, double local, bool backward) = 0;
  virtual void OnKilled() {}

 private:
  friend class engine::tween::TweenManager;

  void Move(double time);
  [[nodiscard]] bool LinksAlive() const;
  void Notify(const std::function<void()>& callback) const;

  ObjectRef<const Object> link_;
  ObjectRef<const Object> guard_;
  bool has_link_ = false;
  bool has_guard_ = false;
  bool started_ = false;
  bool completed_ = false;
  bool killed_ = false;
  bool nested_ = false;
  double position_ = 0;
  std::vector<std::function<void()>> end_listeners_;
  TweenManager* manager_ = nullptr;
};

// A tween of one value; the ease maps its time fraction.
class TweenerCore : public TweenCore {
 public:
  [[nodiscard]] bool is_sequence() const override { return false; }

  Ease ease = Ease::Linear;
  float overshoot = kDefaultOvershoot;
  std::shared_ptr<const AnimationCurve> curve;  // used by Ease::Custom

  [[nodiscard]] float Eased(float fraction) const;

 protected:
  explicit TweenerCore(double duration) : duration_(duration < 0 ? 0 : duration) {}
  [[nodiscard]] double CycleDuration() const override { return duration_; }
  // The fraction of a cycle at `local` seconds; a zero-length cycle is at
  // its end (or its start on a way back).
  [[nodiscard]] float Fraction(double local, bool backward) const;

 private:
  double duration_;
};

}  // namespace detail
}  // namespace engine::tween

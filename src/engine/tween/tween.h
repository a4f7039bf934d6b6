#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>

#include "engine/runtime/object.h"
#include "engine/tween/animation_curve.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"
#include "engine/tween/tween_id.h"

namespace engine::tween {

// A handle to a tween or sequence (copies share it). The tween lives in its
// loop's TweenManager until it completes or is killed; dropping the handle
// does not stop it. A handle to an ended tween stays valid: it reports the
// tween as inactive and ignores the calls that would change it.
class TweenBase {
 public:
  TweenBase() = default;
  explicit TweenBase(std::shared_ptr<detail::TweenCore> core) : core_(std::move(core)) {}

  [[nodiscard]] explicit operator bool() const { return core_ != nullptr; }
  // True until the tween completes or is killed.
  [[nodiscard]] bool IsActive() const { return core_ && !core_->killed(); }
  // True once the tween has played to its end.
  [[nodiscard]] bool IsComplete() const { return core_ && core_->completed(); }
  [[nodiscard]] const TweenId& id() const;
  [[nodiscard]] const void* target() const { return core_ ? core_->target : nullptr; }

  // Ends the tween; with `complete` it first jumps to its end and runs its
  // complete callback. A tween inside a sequence belongs to the sequence and
  // is left alone.
  void Kill(bool complete = false) const {
    if (core_ && !core_->nested()) core_->Kill(complete);
  }

  [[nodiscard]] const std::shared_ptr<detail::TweenCore>& core() const { return core_; }

 protected:
  std::shared_ptr<detail::TweenCore> core_;
};

// The options every tween and sequence takes; each returns the handle so
// calls chain. Set them before the tween starts (delay, loops).
template <class Self>
class TweenOptions : public TweenBase {
 public:
  using TweenBase::TweenBase;

  Self& SetId(TweenId id) {
    return Set([&](detail::TweenCore& c) { c.id = std::move(id); });
  }
  // Any object's address: kills by target compare addresses, so pass the
  // same pointer type to both.
  Self& SetTarget(const void* target) {
    return Set([&](detail::TweenCore& c) { c.target = target; });
  }
  // Kills the tween when `object` is destroyed.
  Self& SetLink(const Object& object) {
    return Set([&](detail::TweenCore& c) { c.SetLink(object); });
  }
  Self& SetDelay(float seconds) {
    return Set([&](detail::TweenCore& c) { c.delay = std::max(0.0f, seconds); });
  }
  // `loops` cycles in all (-1: endless; 0 counts as 1).
  Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
    return Set([&](detail::TweenCore& c) {
      c.loops = loops < 0 ? -1 : std::max(loops, 1);
      c.loop_type = type;
    });
  }
  // Advance by unscaled time, so a time scale of 0 does not stop it.
  Self& SetIgnoreTimeScale(bool ignore = true) {
    return Set([&](detail::TweenCore& c) { c.ignore_time_scale = ignore; });
  }
  // When the delay is over and the tween starts playing (once).
  Self& OnStart(std::function<void()> f) {
    return Set([&](detail::TweenCore& c) { c.on_start = std::move(f); });
  }
  // After every step that changed the tween.
  Self& OnUpdate(std::function<void()> f) {
    return Set([&](detail::TweenCore& c) { c.on_update = std::move(f); });
  }
  // When the last cycle ends, or Kill(true).
  Self& OnComplete(std::function<void()> f) {
    return Set([&](detail::TweenCore& c) { c.on_complete = std::move(f); });
  }
  // When the tween ends for any reason (after OnComplete).
  Self& OnKill(std::function<void()> f) {
    return Set([&](detail::TweenCore& c) { c.on_kill = std::move(f); });
  }

 private:
  template <class F>
  Self& Set(const F& apply) {
    if (core_) apply(*core_);
    return static_cast<Self&>(*this);
  }
};

// A tween of one value, made by To() or a transform tween.
class Tween : public TweenOptions<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenerCore> core) : TweenOptions(std::move(core)) {}

  // Ease::Unset picks the project default; Ease::Custom without a curve is
  // linear. `overshoot` shapes the Back and Flash eases.
  Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
  // Eases by `curve` evaluated over the time fraction 0..1.
  Tween& SetEase(AnimationCurve curve);

 private:
  [[nodiscard]] detail::TweenerCore* tweener() const;
};

// Tweens and callbacks placed on one timeline, played as one tween. Its
// contents are fixed once it starts or goes into another sequence; a tween
// goes into a sequence only before it starts and only once. Callbacks run
// when the timeline passes their time going forward. Kills by target and
// links act on the sequence as a whole; a tween inside it that loses its
// linked object stops alone.
class Sequence : public TweenOptions<Sequence> {
 public:
  Sequence() = default;
  static Sequence Create();

  // Places `tween` at the current end of the timeline.
  Sequence& Append(const TweenBase& tween);
  // Places `tween` at `time` seconds; the timeline grows to hold it.
  Sequence& Insert(float time, const TweenBase& tween);
  // Moves the end of the timeline `seconds` later.
  Sequence& AppendInterval(float seconds);
  // Runs `callback` at the current end of the timeline.
  Sequence& AppendCallback(std::function<void()> callback);

  // Seconds of one cycle of the timeline.
  [[nodiscard]] float Duration() const;

 private:
  explicit Sequence(std::shared_ptr<detail::TweenCore> core) : TweenOptions(std::move(core)) {}
};

}  // namespace engine::tween

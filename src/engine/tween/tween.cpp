/*
 * Carries the handles' calls through to the cores they share. Setters on an empty handle do
 * nothing and still return it, so a chain goes on; Create registers a new core with the current
 * loop's TweenManager before handing it out. The boolean results of the sequence core are dropped
 * here, so a refused edit shows only in the log.
 */
#include "engine/tween/tween.h"

#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"

namespace engine::tween {
namespace {

const TweenId kNoId;

// The cast is unchecked; it holds because a non-empty Sequence gets its core from Create, which
// makes a SequenceCore.
detail::SequenceCore* AsSequence(const std::shared_ptr<detail::TweenCore>& core) {
  return static_cast<detail::SequenceCore*>(core.get());
}

}  // namespace

const TweenId& TweenBase::id() const { return core_ ? core_->id : kNoId; }

detail::TweenerCore* Tween::tweener() const { return static_cast<detail::TweenerCore*>(core_.get()); }

Tween& Tween::SetEase(Ease ease, float overshoot) {
  if (auto* core = tweener()) {
    // The default is looked up now, so a later change of it does not reach this tween.
    core->ease = ease == Ease::Unset ? PlayerLoop::Current().Service<TweenManager>().default_ease() : ease;
    core->overshoot = overshoot;
  }
  return *this;
}

Tween& Tween::SetEase(AnimationCurve curve) {
  if (auto* core = tweener()) {
    core->ease = Ease::Custom;
    core->curve = std::make_shared<const AnimationCurve>(std::move(curve));
  }
  return *this;
}

Sequence Sequence::Create() {
  auto core = std::make_shared<detail::SequenceCore>();
  PlayerLoop::Current().Service<TweenManager>().Add(core);
  return Sequence(std::move(core));
}

Sequence& Sequence::Append(const TweenBase& tween) {
  if (core_) AsSequence(core_)->Append(tween.core());
  return *this;
}

Sequence& Sequence::Insert(float time, const TweenBase& tween) {
  if (core_) AsSequence(core_)->Insert(time, tween.core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (core_) AsSequence(core_)->AppendInterval(seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (core_) AsSequence(core_)->AppendCallback(std::move(callback));
  return *this;
}

float Sequence::Duration() const { return core_ ? static_cast<float>(AsSequence(core_)->duration()) : 0.0f; }

}  // namespace engine::tween

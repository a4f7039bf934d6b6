/*
 * Implements the steps a group can queue: fades, one-shot clips, waits and callbacks. Begin marks
 * a step as in progress before it calls Start, so a step may already complete there, as a callback
 * and a zero-length fade do. The others add up tick time in elapsed and complete once it reaches
 * their duration or exit point.
 */
#include "ui/sembrolith/transitions.h"

#include <algorithm>

namespace CalMorren::Sembrolith {

TransitionCrossFade::TransitionCrossFade(Group& group, State& target, float duration, EaseType easeType,
                                         bool restartAnimation)
    : group(&group), target(&target), easeType(easeType), restartAnimation(restartAnimation), duration(duration) {}

TransitionCrossFade::TransitionCrossFade(Group& group, State& target, float duration,
                                         engine::AnimationCurve animationCurve, bool restartAnimation)
    : group(&group),
      target(&target),
      animationCurve(std::move(animationCurve)),
      useAnimationCurve(true),
      restartAnimation(restartAnimation),
      duration(duration) {}

void TransitionCrossFade::Start() {
  elapsed = 0;
  weightOnStart = target->Weight;
  // A fade of 0.25 seconds that starts at weight 0.4 keeps 0.6 of it, 0.15 seconds. A target
  // already at full weight gets 0 and completes below, which matters because Tick divides by
  // duration.
  duration = (1 - weightOnStart) * duration;
  if (restartAnimation) group->SetAnimationTime(*target, 0);
  if (duration == 0) {
    group->SetWeight(*target, 1);
    Complete();
  }
}

void TransitionCrossFade::Tick(const TickInfo& info) {
  elapsed += info.DeltaTime;
  const float progress = weightOnStart + elapsed / duration;
  group->SetWeight(*target, useAnimationCurve ? animationCurve.Evaluate(progress) : Easing::Ease(easeType, progress));
  if (elapsed >= duration) {
    // Sets the exact end weight, since a curve need not end at 1.
    group->SetWeight(*target, 1);
    Complete();
  }
}

TransitionOneShot::TransitionOneShot(Group& group, State& target, float exitTime)
    : group(&group),
      target(&target),
      exitTime(std::clamp(exitTime, 0.0f, 1.0f)),
      duration(group.GetAnimationLength(target)) {}

void TransitionOneShot::Start() {
  elapsed = 0;
  group->SetWeight(*target, 1);
  group->SetAnimationTime(*target, 0);
}

void TransitionOneShot::Tick(const TickInfo& info) {
  elapsed += info.DeltaTime;
  // Exit points are fractions of the clip: 0.5 of a 2-second clip completes after 1 second.
  const float exitPoint = info.IsSkipping ? 1.0f : exitTime;
  if (elapsed >= exitPoint * duration) {
    group->SetAnimationTime(*target, exitPoint);
    Complete();
  }
}

void TransitionWait::Tick(const TickInfo& info) {
  elapsed += info.DeltaTime;
  if (duration <= elapsed) Complete();
}

void TransitionCallback::Start() {
  // An empty std::function throws when called, so it is passed over and the step still completes.
  if (callback) callback();
  Complete();
}

}  // namespace CalMorren::Sembrolith

/*
 * Plays a screen's open and close animations by firing an animator trigger and polling the state
 * of layer 0 until it reaches an end state. Opening looks up the animator that closing later
 * reuses. Without a usable graph both end at once.
 */
#include "ui/navigation/ui_screen.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "ui/navigation/i_navigation.h"

namespace CalMorren::UI {
namespace {

constexpr double kAnimationPoll = 0.1;

bool HasGraph(const engine::ObjectRef<engine::Animator>& animator) {
  return animator && animator->controller() != nullptr && animator->layerCount() > 0;
}

}  // namespace

engine::Task<> UIScreenWithoutIntent::StartOpenAnimation() {
  const engine::ObjectRef<UIScreenWithoutIntent> self(this);
  animator_ = GetComponent<engine::Animator>();
  if (!HasGraph(animator_)) co_return;
  animator_->SetTrigger(kAnimatorTriggerOpen);
  // `self` is tested first, since the screen may be destroyed during the delay and its members
  // must not be read then.
  while (self && !closeTcs_.IsCompleted() && !FinishAnimationsTriggered && HasGraph(animator_)) {
    const engine::AnimatorStateInfo state = animator_->GetCurrentStateInfo(0);
    if (state.IsName(kAnimatorStateIdle) || state.IsName(kAnimatorStateClose)) co_return;
    co_await engine::Delay(kAnimationPoll);
  }
}

engine::Task<> UIScreenWithoutIntent::StartCloseAnimation() {
  // Only a screen whose open animation looked up an animator plays one.
  const engine::ObjectRef<engine::Animator> animator = animator_;
  if (!HasGraph(animator)) co_return;
  animator->SetTrigger(kAnimatorTriggerClose);
  // Works on the local reference alone, so the wait does not touch the screen's members after a
  // delay.
  while (HasGraph(animator)) {
    if (animator->GetCurrentStateInfo(0).IsName(kAnimatorStateOff)) co_return;
    co_await engine::Delay(kAnimationPoll);
  }
}

void UIScreenWithoutIntent::Close() {
  if (navigation_ != nullptr) navigation_->Pop(true).Forget();
}

}  // namespace CalMorren::UI

/*
 * Drives the pop-up for a value's change: Awake finds or adds the clip player and plays the off
 * clip, ShowValue sets the signed text and plays the open clip, and HideValue plays the close
 * clip.
 */
#include "ui/techart/value_notification_label.h"

#include <string>

#include "engine/runtime/game_object.h"

namespace CalMorren::UI {

void CalmorrenValueNotificationLabel::Awake() {
  hasCloseAnimation_ = closeAnimation != nullptr;
  animationComponent_ = gameObject().GetComponent<engine::ClipAnimation>();
  if (animationComponent_ == nullptr) animationComponent_ = &gameObject().AddComponent<engine::ClipAnimation>();
  animationComponent_->playAutomatically = false;
  PlayAnimation(offAnimation);
}

void CalmorrenValueNotificationLabel::ShowValue(std::int64_t value) {
  if (value == 0) return;
  if (label != nullptr) {
    label->set_color(value > 0 ? positiveColour : negativeColour);
    // to_string already writes the minus sign, so only a gain needs its plus.
    label->set_text(value > 0 ? "+" + std::to_string(value) : std::to_string(value));
  }
  PlayAnimation(openAnimation);
}

void CalmorrenValueNotificationLabel::HideValue() {
  if (hasCloseAnimation_) PlayAnimation(closeAnimation);
}

void CalmorrenValueNotificationLabel::PlayAnimation(const std::shared_ptr<const engine::AnimationClip>& animationClip) {
  if (!animationClip || animationComponent_ == nullptr) return;
  if (animationComponent_->isPlaying()) animationComponent_->Stop();
  // A clip is registered under its own name on first use; later calls find it there and only
  // replay it.
  if (!animationComponent_->GetClip(animationClip->name()))
    animationComponent_->AddClip(animationClip, animationClip->name());
  animationComponent_->Play(animationClip->name());
}

}  // namespace CalMorren::UI

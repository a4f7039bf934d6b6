/*
 * Shows progress towards a chest as a filled bar with labels. The maximum and the value are kept
 * here, and a change to either redraws the fill as their ratio, so they can be set in any order.
 * AnimateSliderRange drives the same setter from a tween.
 */
#include "meta/widgets/level_chest_widget.h"

#include <string>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/value_tween.h"

namespace meta::widgets {

void LevelChestWidget::SetSliderMax(float max) {
  max_ = max;
  ShowFill();
}

void LevelChestWidget::SetSliderValue(float value) {
  value_ = value;
  ShowFill();
}

void LevelChestWidget::ShowFill() {
  // A maximum of zero or less shows an empty bar instead of dividing by it.
  if (levelSlider != nullptr) levelSlider->set_fillAmount(max_ > 0 ? value_ / max_ : 0);
}

void LevelChestWidget::SetSliderText(int relativeProgress, int endLevel) {
  if (sliderNumberLabel != nullptr)
    sliderNumberLabel->set_text(std::to_string(relativeProgress) + "/" + std::to_string(endLevel));
}

void LevelChestWidget::SetButtonText(int levelNumber) {
  if (buttonLevelLabel != nullptr) buttonLevelLabel->set_text("Level " + std::to_string(levelNumber));
}

engine::Task<> LevelChestWidget::AnimateSliderRange(float startProgress) {
  // Set before the tween is made, because the tween's getter reads value_. From 3 with a maximum
  // of 10, the bar goes from 0.3 to 0.4.
  SetSliderValue(startProgress);
  // The tween's callbacks and the loop hold this reference rather than a bare pointer, so a widget
  // destroyed midway ends the wait and is not written to.
  const engine::ObjectRef<LevelChestWidget> self(this);
  const engine::tween::Tween tween = engine::tween::To([self] { return self ? self->value_ : 0.0f; },
                                                       [self](float v) {
                                                         if (self) self->SetSliderValue(v);
                                                       },
                                                       startProgress + 1, kSliderSeconds);
  while (self && tween.IsActive() && !tween.IsComplete()) co_await engine::NextFrame();
}

void LevelChestWidget::SetChestIconActive(bool active) {
  if (chestIcon != nullptr) chestIcon->gameObject().SetActive(active);
}

engine::Vector3 LevelChestWidget::GetChestIconPosition() const {
  // Without an icon the caller gets the zero vector, which looks like any real position.
  return chestIcon != nullptr ? chestIcon->position() : engine::Vector3{};
}

void LevelChestWidget::RemapReferences(const engine::CloneMap& map) {
  levelSlider = map(levelSlider);
  buttonLevelLabel = map(buttonLevelLabel);
  sliderNumberLabel = map(sliderNumberLabel);
  chestIcon = map(chestIcon);
}

}  // namespace meta::widgets

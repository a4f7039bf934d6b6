#pragma once

#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace meta::widgets {

// Progress through the current chest range: a bar, a "{0}/{1}" counter,
// the "Level {0}" label and the chest at the bar's end.
class LevelChestWidget final : public engine::ComponentBase<LevelChestWidget> {
 public:
  static constexpr float kSliderSeconds = 0.2f;

  LevelChestWidget() = default;
  LevelChestWidget(const LevelChestWidget& other)
      : ComponentBase(other),
        levelSlider(other.levelSlider),
        buttonLevelLabel(other.buttonLevelLabel),
        sliderNumberLabel(other.sliderNumberLabel),
        chestIcon(other.chestIcon) {}

  // The bar's fill (a filled image); the slider's value is kept here.
  engine::Image* levelSlider = nullptr;
  engine::TextLabel* buttonLevelLabel = nullptr;
  engine::TextLabel* sliderNumberLabel = nullptr;
  engine::Transform* chestIcon = nullptr;

  void SetSliderMax(float max);
  void SetSliderValue(float value);
  [[nodiscard]] float SliderValue() const { return value_; }
  void SetSliderText(int relativeProgress, int endLevel);
  void SetButtonText(int levelNumber);
  // From `startProgress` to one more in 0.2 s.
  engine::Task<> AnimateSliderRange(float startProgress);
  void SetChestIconActive(bool active);
  [[nodiscard]] engine::Vector3 GetChestIconPosition() const;

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void ShowFill();

  float max_ = 1;
  float value_ = 0;
};

}  // namespace meta::widgets

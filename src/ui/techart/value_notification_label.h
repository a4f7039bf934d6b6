#pragma once

#include <cstdint>
#include <memory>

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_animation.h"
#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/ui/text_label.h"

namespace CalMorren::UI {

// Pops up the signed difference a value label is counting through: "+12"
// in the positive colour, "-12" in the negative one.
class CalmorrenValueNotificationLabel final : public engine::ComponentBase<CalmorrenValueNotificationLabel> {
 public:
  engine::TextLabel* label = nullptr;
  std::shared_ptr<const engine::AnimationClip> offAnimation;
  std::shared_ptr<const engine::AnimationClip> openAnimation;
  std::shared_ptr<const engine::AnimationClip> closeAnimation;
  engine::Color positiveColour = engine::Color::White();
  engine::Color negativeColour = engine::Color::White();

  [[nodiscard]] bool hasCloseAnimation() const { return hasCloseAnimation_; }

  // 0 shows nothing.
  void ShowValue(std::int64_t value);
  void HideValue();
  void PlayAnimation(const std::shared_ptr<const engine::AnimationClip>& animationClip);

 protected:
  void Awake() override;

 private:
  bool hasCloseAnimation_ = false;
  engine::ClipAnimation* animationComponent_ = nullptr;
};

}  // namespace CalMorren::UI

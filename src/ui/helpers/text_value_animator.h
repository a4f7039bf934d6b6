#pragma once

#include "engine/runtime/component.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/text_label.h"

namespace ui::helpers {

// Counts a number label from the value it shows to a new one.
class TextValueAnimator final : public engine::ComponentBase<TextValueAnimator> {
 public:
  float duration = 0.75f;
  engine::AnimationCurve animationCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  engine::TextLabel* textMesh = nullptr;

  // Starts from the label's number (0 when it shows none); a count still
  // running stops where it is.
  void AnimateValue(int targetValue);

 protected:
  void Awake() override;
  void RemapReferences(const engine::CloneMap& map) override { textMesh = map(textMesh); }
};

}  // namespace ui::helpers

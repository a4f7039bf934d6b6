#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/text_label.h"

namespace ui::helpers {

// Bends the characters of the label on its object along a circular arc:
// one line spans `arcAngle` degrees; positive angles bend the line down on
// both sides around a centre below it, negative ones the other way.
class CircularTextMeshPro final : public engine::ComponentBase<CircularTextMeshPro> {
 public:
  CircularTextMeshPro() = default;
  CircularTextMeshPro(const CircularTextMeshPro& other) : ComponentBase(other), arcAngle(other.arcAngle) {}

  float arcAngle = 180;

  // Re-applies the curve at once.
  void OnCurvePropertyChanged();
  void UpdateTextCurve(engine::TextInfo& textInfo) const;
  // Where a character whose baseline midpoint is at `charMidBaselinePos`
  // goes: its new midpoint and turn (degrees, counter-clockwise).
  struct Placement {
    engine::Vector3 position;
    float rotation = 0;
  };
  [[nodiscard]] Placement ComputeTransformationMatrix(engine::Vector3 charMidBaselinePos,
                                                      const engine::TextInfo& textInfo, int charIdx) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ObjectRef<engine::TextLabel> textComponent_;
  engine::Subscription preRender_;
};

}  // namespace ui::helpers

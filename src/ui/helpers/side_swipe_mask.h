#pragma once

#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/graphic.h"

namespace ui::helpers {

// Feeds a rotatable, soft-edged sweep mask to the materials of the UI
// graphics below it, for wipe reveals: progress 0 hides them, 1 shows them
// whole, the edge `softness` wide (a fraction of the rect) between.
// Materials without "_RotatableMaskEnabled" are left alone.
class SideSwipeMask final : public engine::ComponentBase<SideSwipeMask> {
 public:
  SideSwipeMask() = default;
  SideSwipeMask(const SideSwipeMask& other)
      : ComponentBase(other),
        softness(other.softness),
        rotation(other.rotation),
        progress(other.progress),
        invert(other.invert) {}

  float softness = 0.2f;
  float rotation = 0;  // degrees
  float progress = 0;
  bool invert = false;

  // The shader the mask properties are meant for.
  static constexpr const char* kShaderName = "UI/RotatableMask";
  // Registers the shader; idempotent.
  static void RegisterShader();

  [[nodiscard]] const std::vector<engine::ObjectRef<engine::Graphic>>& MaskableGraphics() const { return graphics_; }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnTransformChildrenChanged() override { GatherGraphics(); }

 private:
  void GatherGraphics();

  engine::ObjectRef<engine::RectTransform> rectTransform_;
  std::vector<engine::ObjectRef<engine::Graphic>> graphics_;
};

}  // namespace ui::helpers

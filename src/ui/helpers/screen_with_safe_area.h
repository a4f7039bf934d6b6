#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/sembrolith/screen.h"

namespace ui::helpers {

// A screen whose top keeps clear of the device's notch: its safe-area
// anchor moves down by the part of the inset deeper than 30 canvas units.
class ScreenWithSafeArea : public CalMorren::Sembrolith::UI::Components::Screen {
 public:
  static constexpr float SafeAreaOverlap = 30.0f;

  engine::RectTransform* safeAreaAnchor = nullptr;
  bool safeAreaUseOffset = false;

  // `offset` is the top inset in pixels.
  void SetSafeAreaOffset(float offset);

 protected:
  ScreenWithSafeArea() = default;
  ScreenWithSafeArea(const ScreenWithSafeArea& other)
      : Screen(other), safeAreaAnchor(other.safeAreaAnchor), safeAreaUseOffset(other.safeAreaUseOffset) {}
  void RemapReferences(const engine::CloneMap& map) override;
};

}  // namespace ui::helpers

#pragma once

#include "engine/runtime/math.h"

namespace CalMorren::Sembrolith {

// Geometry of the toolkit's zoomable debug view. The debug window itself
// (an immediate-mode GUI) is not part of this build.
struct SembrolithGUI {
  static constexpr float WindowTabHeight = 21;  // pixels

  [[nodiscard]] static constexpr engine::Vector2 TopLeft(engine::Rect rect) { return {rect.x, rect.y}; }

  // The rect scaled about `pivot`.
  [[nodiscard]] static constexpr engine::Rect GetScaledRect(engine::Rect rect, float scale, engine::Vector2 pivot) {
    return {pivot.x + (rect.x - pivot.x) * scale, pivot.y + (rect.y - pivot.y) * scale, rect.width * scale,
            rect.height * scale};
  }

  // The clipping area of a region magnified by `scale`: the region shrunk
  // about its top-left corner, below the window's tab.
  [[nodiscard]] static constexpr engine::Rect ScaledRegionArea(engine::Rect region, float scale) {
    engine::Rect area = GetScaledRect(region, 1 / scale, TopLeft(region));
    area.y += WindowTabHeight;
    return area;
  }
};

}  // namespace CalMorren::Sembrolith

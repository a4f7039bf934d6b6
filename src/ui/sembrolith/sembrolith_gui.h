#pragma once

#include "engine/runtime/math.h"
#include "engine/ui/immediate_gui.h"

namespace CalMorren::Sembrolith {

// Geometry of the toolkit's zoomable debug view, drawn with the loop's
// immediate-mode GUI.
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

  // Begins a group on the region's scaled area and magnifies what is drawn
  // in it by `scale` about the area's top left. Regions do not nest: the
  // transform before the region is kept in `previousMatrix`.
  static void BeginScaledRegion(engine::ImmediateGui& gui, engine::Rect region, float scale) {
    const engine::Rect area = ScaledRegionArea(region, scale);
    gui.BeginGroup(area);
    previousMatrix = gui.matrix;
    const engine::Vector3 corner{area.x, area.y, 0};
    gui.matrix = engine::Matrix4x4::Translate(corner) * engine::Matrix4x4::Scale({scale, scale, 1}) *
                 engine::Matrix4x4::Translate(-corner) * gui.matrix;
  }
  static void EndScaledRegion(engine::ImmediateGui& gui) {
    gui.matrix = previousMatrix;
    gui.EndGroup();
  }

  // The GUI transform saved by BeginScaledRegion.
  static inline engine::Matrix4x4 previousMatrix = engine::Matrix4x4::Identity();
};

}  // namespace CalMorren::Sembrolith

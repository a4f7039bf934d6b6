#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout_group.h"

namespace ui::helpers {

// Replaces the grid's settings when the group holds exactly `ChildCount`
// children.
struct CustomLayoutPattern {
  int ChildCount = 0;
  int Columns = 0;
  bool OverrideCellSize = false;
  engine::Vector2 CustomCellSize;
  bool OverrideSpacing = false;
  engine::Vector2 CustomSpacing;
  bool OverridePadding = false;
  engine::Vector4 CustomPadding;  // left, right, top, bottom
  bool OverrideCurvedLayout = false;
  bool CustomCurvedLayout = false;
  float CustomCurveIntensity = 0;
};

// A grid whose rows are centred (by the child alignment) one by one, so a
// short last row sits under the others; rows may arch by `curveIntensity`.
class PatternBasedLayoutGroup final : public engine::ComponentBase<PatternBasedLayoutGroup, engine::LayoutGroup> {
 public:
  engine::Vector2 CellSize{100, 100};
  engine::Vector2 Spacing{0, 0};
  int DefaultColumns = 3;  // below 1 counts as 1
  bool curvedLayout = false;
  float curveIntensity = 50;
  std::vector<CustomLayoutPattern> CustomPatterns;

  // The settings in force for `childCount` children.
  struct ActiveValues {
    int columns = 1;
    engine::Vector2 cellSize;
    engine::Vector2 spacing;
    engine::RectOffset padding;
    bool curvedLayout = false;
    float curveIntensity = 0;
  };
  [[nodiscard]] ActiveValues Active(std::size_t childCount) const;

 protected:
  void Solve(engine::Vector2 size, std::span<const engine::LayoutItem> items,
             std::span<engine::LayoutSlot> slots) const override;
  [[nodiscard]] engine::LayoutItem Measure(std::span<const engine::LayoutItem> items) const override;
};

}  // namespace ui::helpers

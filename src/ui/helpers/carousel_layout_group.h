#pragma once

#include <span>
#include <vector>

#include "engine/ui/layout_group.h"

namespace ui::helpers {

// Lays its children side by side as full-size pages and slides between them
// by a position from 0 (first page in the padded area) to 1 (last page).
class CarouselLayoutGroup final : public engine::ComponentBase<CarouselLayoutGroup, engine::LayoutGroup> {
 public:
  [[nodiscard]] float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  [[nodiscard]] float ScrollPosition() const { return scrollPosition_; }
  // Clamped to [0, 1].
  void SetScrollPosition(float position);

 protected:
  void Solve(engine::Vector2 size, std::span<const engine::LayoutItem> items,
             std::span<engine::LayoutSlot> slots) const override;
  [[nodiscard]] engine::LayoutItem Measure(std::span<const engine::LayoutItem> items) const override;

 private:
  float spacing_ = 0;
  float scrollPosition_ = 0;
};

}  // namespace ui::helpers

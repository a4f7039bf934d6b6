/*
 * Measures the children of an object and places them in a row, a column or a grid. SetLayout
 * places them, while a subclass supplies Solve, which turns the children's wishes into slots, and
 * Measure, which turns them into the group's own wish. A group is also an ILayoutElement, so it
 * can be a child of another group and report its wishes through LayoutWidth and LayoutHeight.
 * Padding and alignment live in the base class, the remaining settings in a LinearLayout or
 * GridLayout member, and each setter writes through SetLayoutInput.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_solver.h"

namespace engine {

class RectTransform;

// Places the active child rects of its object (those not ignoring layout)
// inside its rect. Canvases rebuild their layouts before drawing a frame
// after something they read changed; LayoutRebuilder rebuilds one at once.
class LayoutGroup : public Component, public ILayoutElement {
 public:
  [[nodiscard]] const RectOffset& padding() const { return padding_; }
  // A new setter needs the same route through SetLayoutInput: canvases rebuild a layout only after
  // something it read has changed, and a plain assignment would bypass that call.
  void set_padding(RectOffset padding) { SetLayoutInput(padding_, padding); }
  [[nodiscard]] TextAnchor childAlignment() const { return alignment_; }
  void set_childAlignment(TextAnchor alignment) { SetLayoutInput(alignment_, alignment); }

  // Places the children now.
  void SetLayout();

  [[nodiscard]] LayoutSizes LayoutWidth() const override;
  [[nodiscard]] LayoutSizes LayoutHeight() const override;

 protected:
  LayoutGroup() = default;
  LayoutGroup(const LayoutGroup&) = default;

  // Fills `slots`, one per item.
  virtual void Solve(Vector2 size, std::span<const LayoutItem> items, std::span<LayoutSlot> slots) const = 0;
  // Gets the same kind of items as Solve but no size, since a group's wish has to be known before
  // a group above it can hand out space.
  [[nodiscard]] virtual LayoutItem Measure(std::span<const LayoutItem> items) const = 0;

 private:
  // The laid-out children and what they ask for, in buffers kept between
  // frames.
  void MeasureChildren() const;
  [[nodiscard]] LayoutItem MeasureSelf() const;

  RectOffset padding_;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  // Mutable so that the const MeasureChildren can refill it. The pointers do not own the children,
  // so what an earlier call left here says nothing about the children of now.
  mutable std::vector<RectTransform*> children_;
  mutable std::vector<LayoutItem> items_;
  // Not mutable, unlike the two buffers above, so the const measuring methods cannot disturb it.
  std::vector<LayoutSlot> slots_;
};

// Children in a row or a column.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  [[nodiscard]] float spacing() const { return settings_.spacing; }
  void set_spacing(float spacing) { SetLayoutInput(settings_.spacing, spacing); }
  [[nodiscard]] bool childControlWidth() const { return settings_.control_width; }
  void set_childControlWidth(bool v) { SetLayoutInput(settings_.control_width, v); }
  [[nodiscard]] bool childControlHeight() const { return settings_.control_height; }
  void set_childControlHeight(bool v) { SetLayoutInput(settings_.control_height, v); }
  [[nodiscard]] bool childForceExpandWidth() const { return settings_.force_expand_width; }
  void set_childForceExpandWidth(bool v) { SetLayoutInput(settings_.force_expand_width, v); }
  [[nodiscard]] bool childForceExpandHeight() const { return settings_.force_expand_height; }
  void set_childForceExpandHeight(bool v) { SetLayoutInput(settings_.force_expand_height, v); }
  [[nodiscard]] bool reverseArrangement() const { return settings_.reverse; }
  void set_reverseArrangement(bool v) { SetLayoutInput(settings_.reverse, v); }

 protected:
  // The direction is fixed here for good, as there is no setter for it.
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) { settings_.vertical = vertical; }
  HorizontalOrVerticalLayoutGroup(const HorizontalOrVerticalLayoutGroup&) = default;

  void Solve(Vector2 size, std::span<const LayoutItem> items, std::span<LayoutSlot> slots) const override;
  [[nodiscard]] LayoutItem Measure(std::span<const LayoutItem> items) const override;

 private:
  [[nodiscard]] LinearLayout Settings() const;
  // Its own padding and child_alignment are not what padding() and childAlignment() return; those
  // read the members of LayoutGroup.
  LinearLayout settings_;
};

class HorizontalLayoutGroup : public ComponentBase<HorizontalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  // False ends up in settings_.vertical, so the children run along x.
  HorizontalLayoutGroup() : ComponentBase(false) {}
};

class VerticalLayoutGroup : public ComponentBase<VerticalLayoutGroup, HorizontalOrVerticalLayoutGroup> {
 public:
  VerticalLayoutGroup() : ComponentBase(true) {}
};

// Children in equal cells, row by row from the upper left.
class GridLayoutGroup : public ComponentBase<GridLayoutGroup, LayoutGroup> {
 public:
  using Constraint = GridLayout::Constraint;

  [[nodiscard]] Vector2 cellSize() const { return grid_.cell_size; }
  void set_cellSize(Vector2 size) { SetLayoutInput(grid_.cell_size, size); }
  [[nodiscard]] Vector2 spacing() const { return grid_.spacing; }
  void set_spacing(Vector2 spacing) { SetLayoutInput(grid_.spacing, spacing); }
  [[nodiscard]] Constraint constraint() const { return grid_.constraint; }
  void set_constraint(Constraint constraint) { SetLayoutInput(grid_.constraint, constraint); }
  [[nodiscard]] int constraintCount() const { return grid_.constraint_count; }
  // A count below 1 is stored as 1, so after setting 0 or -3 constraintCount() returns 1.
  void set_constraintCount(int count) { SetLayoutInput(grid_.constraint_count, count < 1 ? 1 : count); }

 protected:
  void Solve(Vector2 size, std::span<const LayoutItem> items, std::span<LayoutSlot> slots) const override;
  [[nodiscard]] LayoutItem Measure(std::span<const LayoutItem> items) const override;

 private:
  [[nodiscard]] GridLayout Settings() const;
  GridLayout grid_;
};

}  // namespace engine

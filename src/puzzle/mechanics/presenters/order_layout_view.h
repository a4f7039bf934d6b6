#pragma once

#include <cstddef>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"

namespace puzzle {

// The row of order slots: one anchor per slot, and the box in local space
// that is fitted into the screen's orders area.
class OrderLayoutView : public engine::ComponentBase<OrderLayoutView> {
 public:
  std::vector<engine::ObjectRef<engine::Transform>> slots;
  engine::Bounds bounds;

  // World position of slot `index`'s anchor (the layout's own position for
  // an index it has no anchor for).
  [[nodiscard]] engine::Vector3 GetSlotPosition(std::size_t index) const {
    return index < slots.size() && slots[index] ? slots[index]->position() : transform().position();
  }
  void SetScale(engine::Vector3 scale) { transform().set_localScale(scale); }
  void SetPosition(engine::Vector3 position) { transform().set_position(position); }
  [[nodiscard]] const engine::Bounds& Bounds() const { return bounds; }
};

}  // namespace puzzle

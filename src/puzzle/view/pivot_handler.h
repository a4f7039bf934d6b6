#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/quaternion.h"
#include "engine/runtime/transform.h"

namespace puzzle {

// Moves the point a bottle turns and scales about without moving its
// picture: the handler's object goes to the target, and `pivot` (the child
// carrying the picture) is re-attached where it stood.
class PivotHandler : public engine::ComponentBase<PivotHandler> {
 public:
  engine::ObjectRef<engine::Transform> pivot;

  // Undoes any earlier move first, so pivots never stack.
  void SetPivot(engine::Transform& target);
  void ResetPivot();
  [[nodiscard]] bool isPivotChanged() const { return changed_; }

 private:
  engine::ObjectRef<engine::Transform> parent_;
  bool changed_ = false;
  engine::Vector3 saved_position_{};
  engine::Quaternion saved_rotation_ = engine::Quaternion::Identity();
  engine::Vector3 saved_scale_ = engine::Vector3::One();
};

}  // namespace puzzle

/*
 * Moves the handler's object to a new pivot point and back while the picture stays in place.
 * SetPivot saves the child's local pose, which ResetPivot later restores.
 */
#include "puzzle/view/pivot_handler.h"

namespace puzzle {

void PivotHandler::SetPivot(engine::Transform& target) {
  ResetPivot();
  if (!pivot) return;
  changed_ = true;
  saved_position_ = pivot->localPosition();
  saved_rotation_ = pivot->localRotation();
  saved_scale_ = pivot->localScale();
  parent_ = pivot->parent();
  // Detached with its world pose kept, so moving this object doesn't carry the picture along.
  pivot->SetParent(nullptr, true);
  transform().set_position(target.position());
  transform().set_rotation(target.rotation());
  pivot->SetParent(parent_.get(), true);
}

void PivotHandler::ResetPivot() {
  if (!changed_) return;
  changed_ = false;
  if (!pivot) return;
  // Read before this object moves, because the child's world pose would change with it.
  const engine::Vector3 position = pivot->position();
  const engine::Quaternion rotation = pivot->rotation();
  const engine::Vector3 scale = pivot->localScale();
  transform().set_position(position);
  transform().set_rotation(rotation);
  transform().set_localScale(scale);
  pivot->set_localPosition(saved_position_);
  pivot->set_localRotation(saved_rotation_);
  pivot->set_localScale(saved_scale_);
}

}  // namespace puzzle

/*
 * Creates one scene object when constructed and hangs the views handed to Push under it, so that
 * scaling or moving this object scales or moves them all together.
 */
#include "puzzle/assembly/bottles_level_root.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"

namespace puzzle {

BottlesLevelRoot::BottlesLevelRoot() : parent_(&engine::GameObject::Create("Bottles Root")->transform()) {}

engine::Transform& BottlesLevelRoot::Parent() const { return *parent_; }

void BottlesLevelRoot::Push(engine::Transform& transform, engine::Vector3 localPosition) const {
  // The parent is set first, because the local values assigned below are relative to it.
  transform.SetParent(parent_, false);
  transform.set_localPosition(localPosition);
  transform.set_localScale(engine::Vector3::One());
  transform.set_localRotation(engine::Quaternion::Identity());
}

void BottlesLevelRoot::SetScale(engine::Vector3 scale) const { parent_->set_localScale(scale); }

void BottlesLevelRoot::SetPosition(engine::Vector3 position) const { parent_->set_position(position); }

}  // namespace puzzle

/*
 * Ties a component to the game object that holds it: name and transform come from that object, and
 * change marks go to its world. While unattached, the name falls back to the component's own and
 * marks are dropped, but transform() needs an owner.
 */
#include "engine/runtime/component.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/world.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return game_object_->transform(); }

const std::string& Component::name() const { return game_object_ != nullptr ? game_object_->name() : Object::name(); }

void Component::set_name(std::string name) {
  if (game_object_ != nullptr) {
    game_object_->set_name(std::move(name));
  } else {
    Object::set_name(std::move(name));
  }
}

void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // A component being removed still stores the new flag, but the world is not asked to refresh it.
  if (game_object_ != nullptr && !removing_)
    game_object_->world_->RefreshComponent(*this, game_object_->activeInHierarchy());
}

bool Component::isActiveAndEnabled() const { return enable_called_; }

World* Component::world() const { return game_object_ != nullptr ? game_object_->world_ : nullptr; }

void Component::MarkLayoutChanged() const {
  if (World* w = world()) w->MarkLayoutChanged();
}

void Component::MarkDrawChanged() const {
  if (World* w = world()) w->MarkDrawChanged();
}

}  // namespace engine

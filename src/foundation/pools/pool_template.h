#pragma once

#include <memory>

#include "engine/runtime/object_ref.h"

namespace engine {
class GameObject;
class Prefab;
}  // namespace engine

namespace foundation {

// What a pool copies its objects from: a scene object owned by the caller
// (held weakly, so a destroyed one counts as not set) or a prefab of the
// asset system.
class PoolTemplate {
 public:
  PoolTemplate() = default;
  explicit PoolTemplate(engine::GameObject* original) : original_(original) {}
  explicit PoolTemplate(std::shared_ptr<const engine::Prefab> prefab) : prefab_(std::move(prefab)) {}

  [[nodiscard]] bool IsSet() const { return prefab_ != nullptr || original_.get() != nullptr; }

  // A new copy at the root of the active scene; null when not set or when
  // the prefab built nothing.
  [[nodiscard]] engine::GameObject* Instantiate() const;

 private:
  engine::ObjectRef<engine::GameObject> original_;
  std::shared_ptr<const engine::Prefab> prefab_;
};

}  // namespace foundation

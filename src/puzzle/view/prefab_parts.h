#pragma once

#include <memory>

#include "engine/runtime/math.h"

namespace engine {
class GameObject;
class Sprite;
class SpriteRenderer;
class Transform;
}  // namespace engine

// The small steps the puzzle's prefab builders share.
namespace puzzle::prefab_parts {

// A new object under `parent` at a local position.
engine::GameObject* Child(const char* name, engine::Transform& parent, engine::Vector3 position = {});
// A sprite renderer with the sprite material, tinted and in a sorting order.
engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                                  engine::Color color, int order);

}  // namespace puzzle::prefab_parts

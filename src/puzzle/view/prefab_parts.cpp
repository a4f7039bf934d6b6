/*
 * Builds the objects and sprite renderers that prefabs are put together from.
 */
#include "puzzle/view/prefab_parts.h"

#include <string>
#include <utility>

#include "engine/render/material.h"
#include "engine/render/shader.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/game_object.h"

namespace puzzle::prefab_parts {

engine::GameObject* Child(const char* name, engine::Transform& parent, engine::Vector3 position) {
  // The parent is given at creation, so the position set next is already relative to it.
  engine::GameObject* object = engine::GameObject::Create(name, &parent);
  object->transform().set_localPosition(position);
  return object;
}

engine::SpriteRenderer& AddSprite(engine::GameObject& object, std::shared_ptr<engine::Sprite> sprite,
                                  engine::Color color, int order) {
  auto& renderer = object.AddComponent<engine::SpriteRenderer>();
  renderer.set_sprite(std::move(sprite));
  // Each sprite gets a material of its own, so a change to one sprite's material does not show on
  // the others.
  renderer.set_sharedMaterial(std::make_shared<engine::Material>(std::string(engine::Shader::kSprite)));
  renderer.set_color(color);
  renderer.set_sortingOrder(order);
  return renderer;
}

}  // namespace puzzle::prefab_parts

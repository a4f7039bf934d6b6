#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/ui/rect_transform.h"

namespace ui::helpers {

// A sprite of a texture painted once, for screens built in code.
inline std::shared_ptr<engine::Sprite> PaintedSprite(int width, int height,
                                                     const std::function<void(engine::Texture2D&)>& paint) {
  auto texture = engine::Texture2D::Create(width, height);
  paint(*texture);
  texture->Apply();
  return engine::Sprite::Create(texture, 1.0f);
}

// A child rect of the given size at an anchored position.
inline engine::RectTransform& SizedChild(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                         engine::Vector2 position) {
  auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect.set_sizeDelta(size);
  rect.set_anchoredPosition(position);
  return rect;
}

}  // namespace ui::helpers

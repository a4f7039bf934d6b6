#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/painted_sprite_cache.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/math.h"
#include "engine/runtime/player_loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"

namespace ui::helpers {

// A sprite of a texture painted once, for screens built in code.
inline std::shared_ptr<engine::Sprite> PaintedSprite(int width, int height,
                                                     const std::function<void(engine::Texture2D&)>& paint) {
  auto texture = engine::Texture2D::Create(width, height);
  paint(*texture);
  texture->Apply();
  return engine::Sprite::Create(texture, 1.0f);
}

// A sprite painted once per key and shared by every screen of the loop
// that shows it.
inline std::shared_ptr<engine::Sprite> PaintedSprite(const engine::PaintedSpriteKey& key,
                                                     const engine::PaintedSpriteCache::Paint& paint) {
  return engine::PlayerLoop::Current().Service<engine::RenderSystem>().painted_sprites().Get(key, paint);
}

// A vertical gradient from `bottom` to `top`, to be stretched over a rect.
std::shared_ptr<engine::Sprite> GradientSprite(engine::Color bottom, engine::Color top);

// A rounded rect of `size` texels (the texture rounded to whole texels, at
// least 2) with a 1-texel margin, its body over an edge band of `edge`
// texels at the bottom in `edgeColor`. It is painted only as large as its
// corners need and sliced, so any size shows it at the cost of a small one.
std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vector2 size, float radius, engine::Color fill, float edge = 0,
                                              engine::Color edgeColor = engine::Color::Clear());

// A child rect of the given size at an anchored position.
inline engine::RectTransform& SizedChild(const std::string& name, engine::Transform& parent, engine::Vector2 size,
                                         engine::Vector2 position) {
  auto& rect = engine::GameObject::Create(name, &parent)->AddComponent<engine::RectTransform>();
  rect.set_sizeDelta(size);
  rect.set_anchoredPosition(position);
  return rect;
}

// A screen-space canvas on the 1080 x 1920 reference (matching width) that
// takes taps through `Raycaster` and fades as a whole through its canvas
// group.
template <class Raycaster = engine::GraphicRaycaster>
engine::GameObject* ScreenCanvasRoot(const std::string& name, engine::Transform* parent) {
  engine::GameObject* root = engine::GameObject::Create(name, parent);
  root->AddComponent<engine::RectTransform>();
  root->AddComponent<engine::Canvas>();
  auto& scaler = root->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({1080, 1920});
  root->AddComponent<Raycaster>();
  root->AddComponent<engine::CanvasGroup>();
  return root;
}

// Shows `sprite` on `image`, sliced when the sprite has a border.
inline void SetPaintedSprite(engine::Image& image, std::shared_ptr<engine::Sprite> sprite) {
  if (sprite != nullptr && sprite->border() != engine::Vector4{}) image.set_type(engine::Image::Type::Sliced);
  image.set_sprite(std::move(sprite));
}

// An image that draws the sprite tinted and lets taps through, sliced when
// the sprite has a border.
inline engine::Image& PaintedImage(engine::RectTransform& rect, std::shared_ptr<engine::Sprite> sprite,
                                   engine::Color tint = engine::Color::White()) {
  auto& image = rect.gameObject().AddComponent<engine::Image>();
  SetPaintedSprite(image, std::move(sprite));
  image.set_color(tint);
  image.set_raycastTarget(false);
  return image;
}

// A centred label that lets taps through.
inline engine::TextLabel& CentredLabel(engine::RectTransform& rect, std::string text, float size, engine::Color color,
                                       bool bold = true) {
  auto& label = rect.gameObject().AddComponent<engine::TextLabel>();
  label.set_text(std::move(text));
  label.set_fontSize(size);
  label.set_color(color);
  label.set_fontStyle(bold ? engine::FontStyle::Bold : engine::FontStyle::Normal);
  label.set_alignment(engine::TextAnchor::MiddleCenter);
  label.set_raycastTarget(false);
  return label;
}

}  // namespace ui::helpers

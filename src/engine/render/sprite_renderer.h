#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite, tinted by a colour and optionally mirrored about its pivot.
class SpriteRenderer : public ComponentBase<SpriteRenderer, Renderer> {
 public:
  [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  [[nodiscard]] Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  [[nodiscard]] bool flipX() const { return flip_x_; }
  void set_flipX(bool flip) { flip_x_ = flip; }
  [[nodiscard]] bool flipY() const { return flip_y_; }
  void set_flipY(bool flip) { flip_y_ = flip; }
  // The sprite's size in local units (zero without a sprite).
  [[nodiscard]] Vector2 size() const;

  [[nodiscard]] Bounds localBounds() const override;
  void Render(RenderContext& context) const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flip_x_ = false;
  bool flip_y_ = false;
};

}  // namespace engine

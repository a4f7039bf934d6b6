#pragma once

#include <memory>

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

// Draws a sprite, tinted by a colour and optionally mirrored about its pivot:
// at the sprite's own size, or sliced at a drawing size of its own (the
// sprite's border kept, only the middle stretched).
class SpriteRenderer : public ComponentBase<SpriteRenderer, Renderer> {
 public:
  enum class DrawMode { Simple, Sliced };

  [[nodiscard]] const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    sliced_dirty_ = true;
  }
  [[nodiscard]] Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  [[nodiscard]] bool flipX() const { return flip_x_; }
  void set_flipX(bool flip) { flip_x_ = flip; }
  [[nodiscard]] bool flipY() const { return flip_y_; }
  void set_flipY(bool flip) { flip_y_ = flip; }
  [[nodiscard]] DrawMode drawMode() const { return draw_mode_; }
  void set_drawMode(DrawMode mode) { draw_mode_ = mode; }
  // The drawing size in local units: a sliced renderer's own, else the
  // sprite's (zero without a sprite). Setting it changes only what a
  // sliced renderer draws.
  [[nodiscard]] Vector2 size() const;
  void set_size(Vector2 size) {
    sliced_dirty_ = sliced_dirty_ || size != size_;
    size_ = size;
  }

  [[nodiscard]] Bounds localBounds() const override;
  void Render(RenderContext& context) const override;

 private:
  [[nodiscard]] const Mesh& SlicedMesh() const;

  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::White();
  bool flip_x_ = false;
  bool flip_y_ = false;
  DrawMode draw_mode_ = DrawMode::Simple;
  Vector2 size_{1, 1};
  // The sliced quads around the pivot, built again after a change of the
  // sprite or the size.
  mutable Mesh sliced_;
  mutable bool sliced_dirty_ = true;
};

}  // namespace engine

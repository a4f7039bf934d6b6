/*
 * Validates a sprite's rect, scale and border against its texture, then builds the quad that shows
 * it. Both Create overloads end in the constructor, which does the checks.
 */
#include "engine/render/sprite.h"

#include <stdexcept>

#include "engine/render/texture_2d.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot,
                                       float pixels_per_unit, Vector4 border) {
  return std::make_shared<Sprite>(std::move(texture), rect, pivot, pixels_per_unit, border);
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, float pixels_per_unit, Vector4 border) {
  // Checked here too, because the size is read from the texture before the constructor runs.
  if (!texture) throw std::invalid_argument("a sprite needs a texture");
  const Rect rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  return Create(std::move(texture), rect, {0.5f, 0.5f}, pixels_per_unit, border);
}

Sprite::Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixels_per_unit, Vector4 border)
    : texture_(std::move(texture)), rect_(rect), pivot_(pivot), pixels_per_unit_(pixels_per_unit), border_(border) {
  if (!texture_) throw std::invalid_argument("a sprite needs a texture");
  if (pixels_per_unit <= 0) throw std::invalid_argument("pixels per unit must be positive");
  // Empty rects are refused, so slicing can divide by the rect's width and height.
  if (rect.x < 0 || rect.y < 0 || rect.width <= 0 || rect.height <= 0 ||
      rect.xMax() > static_cast<float>(texture_->width()) || rect.yMax() > static_cast<float>(texture_->height()))
    throw std::invalid_argument("sprite rect outside its texture");
  if (border.x < 0 || border.y < 0 || border.z < 0 || border.w < 0 || border.x + border.z > rect.width ||
      border.y + border.w > rect.height)
    throw std::invalid_argument("sprite border larger than its rect");
  const float w = rect.width / pixels_per_unit, h = rect.height / pixels_per_unit;
  // The pivot lands on the local origin: 200x100 texels at 100 per unit with a centred pivot span
  // -1..1 by -0.5..0.5.
  const float left = -pivot.x * w, bottom = -pivot.y * h;
  mesh_.set_vertices({{left, bottom, 0}, {left + w, bottom, 0}, {left + w, bottom + h, 0}, {left, bottom + h, 0}});
  const float tw = static_cast<float>(texture_->width()), th = static_cast<float>(texture_->height());
  // Taken from the texture's size at this moment, and not updated if it is resized later. A rect
  // from x 64 to 128 in a 256-wide texture gives u 0.25 to 0.5.
  const float u0 = rect.x / tw, u1 = rect.xMax() / tw, v0 = rect.y / th, v1 = rect.yMax() / th;
  mesh_.set_uv({{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
  mesh_.set_triangles({0, 1, 2, 0, 2, 3});
}

}  // namespace engine

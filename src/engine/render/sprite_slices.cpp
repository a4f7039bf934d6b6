/*
 * Computes the cut positions and matching texture coordinates for drawing a bordered sprite in
 * nine slices.
 */
#include "engine/render/sprite_slices.h"

#include <algorithm>

#include "engine/render/sprite.h"
#include "engine/render/texture_2d.h"

namespace engine {

SpriteSlices SliceSprite(const Sprite& sprite, const Rect& rect, const Rect& uv) {
  const Vector4 border = sprite.border();
  const Rect texels = sprite.rect();
  const float unit = 1 / sprite.pixelsPerUnit();
  // Shrinks borders that do not fit, separately per axis: 30 + 30 texels at 100 per unit need 0.6,
  // so a width of 0.3 gives a factor of 0.5 and the inner edges meet. The tiny floor avoids
  // dividing by zero without a border.
  const float fitX = std::min(1.0f, rect.width / std::max((border.x + border.z) * unit, 1e-6f));
  const float fitY = std::min(1.0f, rect.height / std::max((border.y + border.w) * unit, 1e-6f));
  return {
      {rect.x, rect.x + border.x * unit * fitX, rect.xMax() - border.z * unit * fitX, rect.xMax()},
      {rect.y, rect.y + border.y * unit * fitY, rect.yMax() - border.w * unit * fitY, rect.yMax()},
      {uv.x, uv.x + uv.width * border.x / texels.width, uv.xMax() - uv.width * border.z / texels.width, uv.xMax()},
      {uv.y, uv.y + uv.height * border.y / texels.height, uv.yMax() - uv.height * border.w / texels.height, uv.yMax()}};
}

Rect SpriteUvRect(const Sprite& sprite) {
  // A destroyed texture is 0x0, which would otherwise divide by zero.
  if (!sprite.texture() || sprite.texture()->width() == 0) return {0, 0, 1, 1};
  const Texture2D& texture = *sprite.texture();
  const Rect r = sprite.rect();
  const float w = static_cast<float>(texture.width()), h = static_cast<float>(texture.height());
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

}  // namespace engine

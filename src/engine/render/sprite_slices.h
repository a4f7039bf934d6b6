#pragma once

#include <array>

#include "engine/runtime/math.h"

namespace engine {

class Sprite;

// Where a sprite with a border is cut when drawn sliced over `rect`: the
// border keeps its size (one texel is 1 / pixels-per-unit rect units) and
// only the middle stretches; borders wider or taller than the rect shrink
// alike so the edges meet. `xs` and `ys` are the four edges of the slices
// along each axis, `us` and `vs` their texture coordinates inside `uv`.
struct SpriteSlices {
  std::array<float, 4> xs, ys, us, vs;
};

[[nodiscard]] SpriteSlices SliceSprite(const Sprite& sprite, const Rect& rect, const Rect& uv);

// The sprite's rect as a fraction of its texture (the whole texture
// without one).
[[nodiscard]] Rect SpriteUvRect(const Sprite& sprite);

}  // namespace engine

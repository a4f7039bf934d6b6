#pragma once

#include <memory>

#include "engine/render/mesh.h"
#include "engine/render/sprite.h"

namespace puzzle {

// The outline of a bottle in its view's local units: a body with a rounded
// bottom standing on y = 0, and a narrower neck on top of it.
struct BottleShape {
  float bodyWidth = 1.0f;
  float bodyHeight = 3.0f;
  float neckWidth = 0.6f;
  float neckHeight = 0.35f;
  float bottomRadius = 0.45f;
  float outline = 6.0f / 64.0f;  // the glass wall
  float pixelsPerUnit = 64;

  [[nodiscard]] float totalHeight() const { return bodyHeight + neckHeight; }
};

// Procedural art of the bottle views, drawn once per shape and cached.
namespace bottle_art {

// The glass: light outline, faint inner fill and a highlight streak; the
// sprite's pivot is the middle of the bottom.
std::shared_ptr<engine::Sprite> Glass(const BottleShape& shape);
// The soft glow behind a selected bottle.
std::shared_ptr<engine::Sprite> SelectionGlow(const BottleShape& shape);
// Texel (x, y) of the glass and of the glow worked out on its own, as a
// painter that took no shortcut across a row would: what their sprites hold.
engine::Color32 GlassTexel(const BottleShape& shape, int x, int y);
engine::Color32 SelectionGlowTexel(const BottleShape& shape, int x, int y);
// A light question mark for hidden layers, about `size` units high.
std::shared_ptr<engine::Sprite> QuestionMark(float size);
// A round soft dot for particles.
std::shared_ptr<engine::Texture2D> Dot();
// The inside of the glass body as a convex fan: the liquid's mesh.
std::shared_ptr<engine::Mesh> LiquidMesh(const BottleShape& shape);

}  // namespace bottle_art
}  // namespace puzzle

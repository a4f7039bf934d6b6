#pragma once

#include "engine/runtime/math.h"

namespace engine {

class Texture2D;

// Paints anti-aliased shapes into a texture with signed distances, blending
// over what is there (source-over). Coordinates are texels from the bottom
// left. Callers Apply the texture when done.
namespace shape_painter {

// A rounded rectangle, optionally with an outline inside its edge.
void RoundedRect(Texture2D& texture, Rect rect, float radius, Color fill, float outline = 0,
                 Color outline_color = Color::Clear());
void Circle(Texture2D& texture, Vector2 center, float radius, Color fill, float outline = 0,
            Color outline_color = Color::Clear());
// A disc fading from `color` at the centre to transparent at `radius`.
void Glow(Texture2D& texture, Vector2 center, float radius, Color color);
// Fills the whole texture from `bottom` to `top`.
void VerticalGradient(Texture2D& texture, Color bottom, Color top);

}  // namespace shape_painter
}  // namespace engine

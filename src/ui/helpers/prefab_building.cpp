#include "ui/helpers/prefab_building.h"

#include <algorithm>
#include <cmath>

#include "engine/render/shape_painter.h"

namespace ui::helpers {
namespace {

// Texels of one axis of a rounded rect: its whole length, or only its two
// ends (`low` and `high` texels) around a short middle that is stretched.
struct SlicedAxis {
  int texels;
  float low;
  float high;
};

SlicedAxis Slice(int length, float low, float high) {
  constexpr int kMiddle = 2;
  const int lowTexels = static_cast<int>(std::ceil(low)), highTexels = static_cast<int>(std::ceil(high));
  if (lowTexels + kMiddle + highTexels >= length) return {length, 0, 0};
  return {lowTexels + kMiddle + highTexels, static_cast<float>(lowTexels), static_cast<float>(highTexels)};
}

}  // namespace

std::shared_ptr<engine::Sprite> GradientSprite(engine::Color bottom, engine::Color top) {
  // Stretched over its rect, so a narrow strip holds the whole gradient.
  const engine::PaintedSpriteKey key = engine::PaintedSpriteKey("vertical-gradient", 4, 256).With(bottom).With(top);
  return PaintedSprite(
      key, [&](engine::Texture2D& texture) { engine::shape_painter::VerticalGradient(texture, bottom, top); });
}

std::shared_ptr<engine::Sprite> RoundedSprite(engine::Vector2 size, float radius, engine::Color fill, float edge,
                                              engine::Color edgeColor) {
  // A corner spans the margin, the radius and a texel of anti-aliasing.
  const float corner = radius + 2;
  const SlicedAxis x = Slice(std::max(2, static_cast<int>(std::lround(size.x))), corner, corner);
  const SlicedAxis y = Slice(std::max(2, static_cast<int>(std::lround(size.y))), corner + edge, corner);
  const engine::PaintedSpriteKey key = engine::PaintedSpriteKey("rounded", x.texels, y.texels)
                                           .With(radius)
                                           .With(fill)
                                           .With(edge)
                                           .With(edgeColor)
                                           .Sliced({x.low, y.low, x.high, y.high});
  return PaintedSprite(key, [&](engine::Texture2D& texture) {
    const float width = static_cast<float>(x.texels), height = static_cast<float>(y.texels);
    if (edge > 0) engine::shape_painter::RoundedRect(texture, {1, 1, width - 2, height - 2}, radius, edgeColor);
    engine::shape_painter::RoundedRect(texture, {1, 1 + edge, width - 2, height - 2 - edge}, radius, fill);
  });
}

}  // namespace ui::helpers

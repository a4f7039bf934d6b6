#include "engine/render/shape_painter.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/texture_2d.h"

namespace engine::shape_painter {
namespace {

Color Over(Color src, Color dst) {
  const float a = src.a + dst.a * (1 - src.a);
  if (a <= 0) return Color::Clear();
  auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
  return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
}

// Coverage of a texel whose centre is `distance` from an edge (negative inside).
float Coverage(float distance) { return Clamp01(0.5f - distance); }

// Blends the colour given by `shade` (texel centre → colour with coverage)
// over every texel of the box, writing the box back as one block.
template <class ShadeAt>
void Paint(Texture2D& texture, Rect box, const ShadeAt& shade) {
  const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  const int x1 = std::min(texture.width(), static_cast<int>(std::ceil(box.xMax())));
  const int y1 = std::min(texture.height(), static_cast<int>(std::ceil(box.yMax())));
  if (x1 <= x0 || y1 <= y0) return;
  const auto width = static_cast<std::size_t>(x1 - x0);
  const auto texels = texture.GetPixels32();
  std::vector<Color32> block(width * static_cast<std::size_t>(y1 - y0));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const Color32 under =
          texels[static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) + static_cast<std::size_t>(x)];
      const Color src = shade(Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      block[static_cast<std::size_t>(y - y0) * width + static_cast<std::size_t>(x - x0)] =
          src.a <= 0 ? under : Color32::From(Over(src, under.ToColor()));
    }
  texture.SetPixels32(x0, y0, x1 - x0, y1 - y0, block);
}

// Fill and outline from a signed distance.
Color Shade(float distance, Color fill, float outline, Color outline_color) {
  Color color = fill.WithAlpha(fill.a * Coverage(distance));
  if (outline > 0) {
    const float ring = std::max(distance, -distance - outline);  // band [-outline, 0]
    color = Over(outline_color.WithAlpha(outline_color.a * Coverage(ring)), color);
  }
  return color;
}

float RoundedRectDistance(Vector2 p, Rect rect, float radius) {
  const Vector2 c = rect.center();
  const Vector2 half{rect.width / 2 - radius, rect.height / 2 - radius};
  const Vector2 q{std::fabs(p.x - c.x) - half.x, std::fabs(p.y - c.y) - half.y};
  const Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return outside.Length() + std::min(std::max(q.x, q.y), 0.0f) - radius;
}

}  // namespace

void RoundedRect(Texture2D& texture, Rect rect, float radius, Color fill, float outline, Color outline_color) {
  radius = std::clamp(radius, 0.0f, std::min(rect.width, rect.height) / 2);
  Paint(texture, {rect.x - 1, rect.y - 1, rect.width + 2, rect.height + 2},
        [&](Vector2 p) { return Shade(RoundedRectDistance(p, rect, radius), fill, outline, outline_color); });
}

void Circle(Texture2D& texture, Vector2 center, float radius, Color fill, float outline, Color outline_color) {
  Paint(texture, {center.x - radius - 1, center.y - radius - 1, 2 * radius + 2, 2 * radius + 2},
        [&](Vector2 p) { return Shade((p - center).Length() - radius, fill, outline, outline_color); });
}

void Glow(Texture2D& texture, Vector2 center, float radius, Color color) {
  Paint(texture, {center.x - radius, center.y - radius, 2 * radius, 2 * radius}, [&](Vector2 p) {
    const float t = Clamp01(1 - (p - center).Length() / radius);
    return color.WithAlpha(color.a * t * t);
  });
}

void VerticalGradient(Texture2D& texture, Color bottom, Color top) {
  const float span = static_cast<float>(std::max(texture.height() - 1, 1));
  for (int y = 0; y < texture.height(); ++y) {
    const Color32 row = Color32::From(Lerp(bottom, top, static_cast<float>(y) / span));
    for (int x = 0; x < texture.width(); ++x) texture.SetPixel(x, y, row);
  }
}

}  // namespace engine::shape_painter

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

// Over with its two common ends taken short, to the same result: an opaque
// source hides what is under it, and over a clear texel only the source's
// own terms remain.
Color32 Blend(Color src, Color32 under) {
  if (src.a <= 0) return under;
  if (src.a == 1) return Color32::From(src);
  if (under.a == 0) {
    auto keep = [&](float s) { return s * src.a / src.a; };
    return Color32::From({keep(src.r), keep(src.g), keep(src.b), src.a});
  }
  return Color32::From(Over(src, under.ToColor()));
}

// Coverage of a texel whose centre is `distance` from an edge (negative inside).
float Coverage(float distance) { return Clamp01(0.5f - distance); }

// A shape's colour at a texel centre. `solid` marks the shape's inside,
// where every texel gets the same colour; the solid texels of a row form
// one run, as the shapes are convex.
struct Shaded {
  Color color;
  bool solid = false;
};

// The run of equal colour in the middle of a row, blended over what is
// there; texels with the same colour underneath share one blend.
void FillSolid(std::span<Color32> run, Color src) {
  if (src.a <= 0 || run.empty()) return;
  if (src.a == 1) return std::fill(run.begin(), run.end(), Color32::From(src));
  Color32 under = run.front(), blended = Blend(src, under);
  for (Color32& texel : run) {
    if (!(texel == under)) {
      under = texel;
      blended = Blend(src, under);
    }
    texel = blended;
  }
}

// The span of x a row at height `cy` may cover: the whole box by default.
struct Span {
  float from, to;
};

// Blends the shape given by `shade` (texel centre → Shaded) over the texels
// of the box, one row at a time: from each end of a row inwards texel by
// texel up to the solid run, which is filled as a whole. Texels outside the
// row's `span` are not touched: the shape does not cover them.
template <class ShadeAt, class SpanAt>
void Paint(Texture2D& texture, Rect box, const ShadeAt& shade, const SpanAt& span) {
  const int box_x0 = std::max(0, static_cast<int>(std::floor(box.x)));
  const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
  const int box_x1 = std::min(texture.width(), static_cast<int>(std::ceil(box.xMax())));
  const int y1 = std::min(texture.height(), static_cast<int>(std::ceil(box.yMax())));
  if (box_x1 <= box_x0 || y1 <= y0) return;
  const auto stride = static_cast<std::size_t>(texture.width());
  std::vector<Color32> row(static_cast<std::size_t>(box_x1 - box_x0));
  for (int y = y0; y < y1; ++y) {
    const float cy = static_cast<float>(y) + 0.5f;
    const Span covered = span(cy);
    const int x0 = std::max(box_x0, static_cast<int>(std::floor(covered.from)));
    const int x1 = std::min(box_x1, static_cast<int>(std::ceil(covered.to)));
    if (x1 <= x0) continue;
    row.resize(static_cast<std::size_t>(x1 - x0));
    const auto texels = texture.GetPixels32().subspan(static_cast<std::size_t>(y) * stride + x0, row.size());
    std::copy(texels.begin(), texels.end(), row.begin());
    auto at = [&](int x) { return shade(Vector2{static_cast<float>(x) + 0.5f, cy}); };
    int left = x0;
    Shaded solid;
    for (; left < x1; ++left) {
      const Shaded s = at(left);
      if (s.solid) {
        solid = s;
        break;
      }
      row[left - x0] = Blend(s.color, row[left - x0]);
    }
    int right = x1;
    if (solid.solid)
      for (; right - 1 > left; --right) {
        const Shaded s = at(right - 1);
        if (s.solid) break;
        row[right - 1 - x0] = Blend(s.color, row[right - 1 - x0]);
      }
    if (solid.solid) FillSolid(std::span(row).subspan(left - x0, right - left), solid.color);
    texture.SetPixels32(x0, y, x1 - x0, 1, row);
  }
}

template <class ShadeAt>
void Paint(Texture2D& texture, Rect box, const ShadeAt& shade) {
  Paint(texture, box, shade, [&](float) { return Span{box.x, box.xMax()}; });
}

// The span of a row within `reach` of `center`, a texel wider each side.
Span DiscSpan(Vector2 center, float reach, float cy) {
  const float dy = cy - center.y;
  const float squared = reach * reach - dy * dy;
  if (squared <= 0) return {center.x, center.x};
  const float half = std::sqrt(squared);
  return {center.x - half - 1, center.x + half + 1};
}

// Fill and outline from a signed distance.
Shaded Shade(float distance, Color fill, float outline, Color outline_color) {
  const float coverage = Coverage(distance);
  Color color = fill.WithAlpha(fill.a * coverage);
  bool solid = coverage >= 1;
  if (outline > 0) {
    const float ring = std::max(distance, -distance - outline);  // band [-outline, 0]
    const float ring_coverage = Coverage(ring);
    color = Over(outline_color.WithAlpha(outline_color.a * ring_coverage), color);
    solid = solid && ring_coverage <= 0;
  }
  return {color, solid};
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

// A disc covers nothing from half a texel past its radius (the outline lies
// inside it), and a glow nothing past its radius.
void Circle(Texture2D& texture, Vector2 center, float radius, Color fill, float outline, Color outline_color) {
  Paint(
      texture, {center.x - radius - 1, center.y - radius - 1, 2 * radius + 2, 2 * radius + 2},
      [&](Vector2 p) { return Shade((p - center).Length() - radius, fill, outline, outline_color); },
      [&](float cy) { return DiscSpan(center, radius + 0.5f, cy); });
}

void Glow(Texture2D& texture, Vector2 center, float radius, Color color) {
  Paint(
      texture, {center.x - radius, center.y - radius, 2 * radius, 2 * radius},
      [&](Vector2 p) {
        const float t = Clamp01(1 - (p - center).Length() / radius);
        return Shaded{color.WithAlpha(color.a * t * t)};
      },
      [&](float cy) { return DiscSpan(center, radius, cy); });
}

void VerticalGradient(Texture2D& texture, Color bottom, Color top) {
  const float span = static_cast<float>(std::max(texture.height() - 1, 1));
  std::vector<Color32> row(static_cast<std::size_t>(texture.width()));
  for (int y = 0; y < texture.height(); ++y) {
    std::fill(row.begin(), row.end(), Color32::From(Lerp(bottom, top, static_cast<float>(y) / span)));
    texture.SetPixels32(0, y, texture.width(), 1, row);
  }
}

}  // namespace engine::shape_painter

#include "puzzle/view/bottle_art.h"

#include <cmath>
#include <tuple>
#include <vector>

#include "engine/render/shape_painter.h"
#include "engine/render/texture_2d.h"
#include "puzzle/view/painted_sprite_cache.h"

namespace puzzle::bottle_art {
namespace {

using engine::Color;
using engine::Vector2;

// hypot of two floats as the C library works it out (in double, which is
// exact for the squares), without its call: painting a bottle takes it three
// times per texel.
float Hypot(float x, float y) {
  return static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y));
}

// Signed distance to a box of half-size `half` around `center` with
// corner radius `r` (negative inside).
float RoundBox(Vector2 p, Vector2 center, Vector2 half, float r) {
  const float qx = std::fabs(p.x - center.x) - half.x + r;
  const float qy = std::fabs(p.y - center.y) - half.y + r;
  const float outside = Hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
  return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// The body with a round bottom and small top corners, joined to the neck.
float BottleDistance(const BottleShape& s, Vector2 p) {
  const float half_w = s.bodyWidth / 2;
  const float top_r = std::min(0.12f, half_w);
  const float bottom_r = std::min(s.bottomRadius, half_w);
  const Vector2 body_center{0, s.bodyHeight / 2};
  const float body = p.y < s.bodyHeight / 2 ? RoundBox(p, body_center, {half_w, s.bodyHeight / 2}, bottom_r)
                                            : RoundBox(p, body_center, {half_w, s.bodyHeight / 2}, top_r);
  const float neck =
      RoundBox(p, {0, s.bodyHeight + s.neckHeight / 2 - 0.05f}, {s.neckWidth / 2, s.neckHeight / 2 + 0.05f}, 0.06f);
  return std::min(body, neck);
}

// `top` over `bottom`; a clear top leaves a white bottom as it is, to the bit.
Color Over(Color top, Color bottom) {
  const float a = top.a + bottom.a * (1 - top.a);
  if (a <= 0) return Color::Clear();
  const auto mix = [&](float t, float b) { return (t * top.a + b * bottom.a * (1 - top.a)) / a; };
  return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b), a};
}

constexpr float kMargin = 0.1f;

using ShapeKey = std::tuple<float, float, float, float, float, float, float>;
ShapeKey KeyOf(const BottleShape& s) {
  return {s.bodyWidth, s.bodyHeight, s.neckWidth, s.neckHeight, s.bottomRadius, s.outline, s.pixelsPerUnit};
}

// The texels (w × h, `ppu` per unit, the bottom `margin` units above the
// texture's) of a picture of the bottle: `edge(p, d)` colours a texel whose
// centre p lies at distance d from the outline, `interior(p)` one deeper than
// `deep`. Each row holds one run of those, as body and neck are centred
// boxes, so only the texels from each end of a row to it take distances.
template <class Edge, class Interior>
std::vector<engine::Color32> PaintRows(const BottleShape& shape, int w, int h, float ppu, float margin, float deep,
                                       const Edge& edge, const Interior& interior) {
  std::vector<engine::Color32> texels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
  for (int y = 0; y < h; ++y) {
    engine::Color32* row = texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    const auto at = [&](int x) { return Vector2{(x + 0.5f) / ppu - w / (2 * ppu), (y + 0.5f) / ppu - margin}; };
    // Colours an edge texel; false once the deep run is reached.
    const auto outside_run = [&](int x) {
      const Vector2 p = at(x);
      const float d = BottleDistance(shape, p);
      if (d < deep) return false;
      row[x] = edge(p, d);
      return true;
    };
    int left = 0;
    while (left < w && outside_run(left)) ++left;
    int right = w;
    while (right > left && outside_run(right - 1)) --right;
    for (int x = left; x < right; ++x) row[x] = interior(at(x));
  }
  return texels;
}

}  // namespace

std::shared_ptr<engine::Sprite> Glass(const BottleShape& shape) {
  static PaintedSpriteCache<ShapeKey> cache;
  return cache.Get(KeyOf(shape), [&] {
    const float ppu = shape.pixelsPerUnit;
    const int w = static_cast<int>(std::ceil((shape.bodyWidth + 2 * kMargin) * ppu));
    const int h = static_cast<int>(std::ceil((shape.totalHeight() + 2 * kMargin) * ppu));
    auto texture = engine::Texture2D::Create(w, h);
    const Color rim = Color::FromHex("#E0F2FEE6");
    const Color inner{1, 1, 1, 0.08f};
    const Color streak{1, 1, 1, 0.45f};
    const float aa = 1.0f / ppu;
    // A highlight streak down the left of the body; texels farther than a
    // texel from its box get none of it.
    const Vector2 streak_center{-shape.bodyWidth * 0.27f, shape.bodyHeight * 0.55f};
    const Vector2 streak_half{shape.bodyWidth * 0.05f, shape.bodyHeight * 0.3f};
    const auto near_streak = [&](Vector2 p) {
      return std::fabs(p.x - streak_center.x) <= streak_half.x + aa &&
             std::fabs(p.y - streak_center.y) <= streak_half.y + aa;
    };
    // Outside the glass a texel stays clear; inside, the layers are blended
    // white over white until the rim, so a layer with no coverage is skipped.
    const auto shade = [&](Vector2 p, float inside, float wall) {
      Color c = Over(inner.WithAlpha(inner.a * inside), Color::Clear());
      if (near_streak(p)) {
        const float streak_d = RoundBox(p, streak_center, streak_half, shape.bodyWidth * 0.05f);
        c = Over(streak.WithAlpha(streak.a * engine::Clamp01(0.5f - streak_d / aa) * inside), c);
      }
      if (wall > 0) c = Over(rim.WithAlpha(rim.a * wall * inside), c);
      return engine::Color32::From(c);
    };
    // Farther inside than the wall and a texel, a texel is fully inside and
    // has no rim.
    const engine::Color32 clear = engine::Color32::From(Color::Clear());
    const engine::Color32 fill = engine::Color32::From(Over(inner, Color::Clear()));
    const auto texels = PaintRows(
        shape, w, h, ppu, kMargin, -(shape.outline + aa),
        [&](Vector2 p, float d) {
          const float inside = engine::Clamp01(0.5f - d / aa);
          return inside > 0 ? shade(p, inside, engine::Clamp01(0.5f - (-d - shape.outline) / aa)) : clear;
        },
        [&](Vector2 p) { return near_streak(p) ? shade(p, 1, 0) : fill; });
    texture->SetPixels32(0, 0, w, h, texels);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                  {0.5f, kMargin * ppu / static_cast<float>(h)}, ppu);
  });
}

std::shared_ptr<engine::Sprite> SelectionGlow(const BottleShape& shape) {
  static PaintedSpriteCache<ShapeKey> cache;
  return cache.Get(KeyOf(shape), [&] {
    constexpr float kPpu = 32;
    constexpr float kSpread = 0.45f;
    const int w = static_cast<int>(std::ceil((shape.bodyWidth + 2 * kSpread) * kPpu));
    const int h = static_cast<int>(std::ceil((shape.totalHeight() + 2 * kSpread) * kPpu));
    auto texture = engine::Texture2D::Create(w, h);
    const Color glow = Color::FromHex("#FDE68A");
    const auto at_distance = [&](float d) {
      const float a = 0.85f * std::pow(engine::Clamp01(1 - std::max(d, 0.0f) / kSpread), 2.0f);
      return engine::Color32::From(glow.WithAlpha(a));
    };
    // Inside the bottle the glow is at its full strength.
    const engine::Color32 full = at_distance(0);
    const auto texels = PaintRows(
        shape, w, h, kPpu, kSpread, 0, [&](Vector2, float d) { return at_distance(d); }, [&](Vector2) { return full; });
    texture->SetPixels32(0, 0, w, h, texels);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                  {0.5f, kSpread * kPpu / static_cast<float>(h)}, kPpu);
  });
}

std::shared_ptr<engine::Sprite> QuestionMark(float size) {
  static PaintedSpriteCache<float> cache;
  return cache.Get(size, [size] {
    constexpr int kSide = 48;
    auto texture = engine::Texture2D::Create(kSide, kSide);
    const Color ink = Color::FromHex("#E2E8F0");
    std::vector<engine::Color32> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Vector2 p{(x + 0.5f) / kSide - 0.5f, (y + 0.5f) / kSide - 0.5f};
        // The hook: a ring open at its lower left, then the stem and the dot.
        const Vector2 c{0, 0.17f};
        const float ring = std::fabs(Hypot(p.x - c.x, p.y - c.y) - 0.17f) - 0.06f;
        const float angle = std::atan2(p.y - c.y, p.x - c.x);
        const bool open = angle < -0.5f * engine::kPi && angle > -1.0f * engine::kPi;
        const float hook = open ? 1.0f : ring;
        const float stem = RoundBox(p, {0, -0.07f}, {0.06f, 0.1f}, 0.03f);
        const float dot = Hypot(p.x, p.y + 0.33f) - 0.075f;
        const float d = std::min({hook, stem, dot});
        const float a = engine::Clamp01(0.5f - d * kSide);
        texels[static_cast<std::size_t>(y * kSide + x)] = engine::Color32::From(ink.WithAlpha(a));
      }
    texture->SetPixels32(0, 0, kSide, kSide, texels);
    texture->Apply();
    return engine::Sprite::Create(texture, kSide / size);
  });
}

std::shared_ptr<engine::Texture2D> Dot() {
  static const std::shared_ptr<engine::Texture2D> dot = [] {
    auto texture = engine::Texture2D::Create(16, 16);
    engine::shape_painter::Glow(*texture, {8, 8}, 8, Color::White());
    texture->Apply();
    return texture;
  }();
  return dot;
}

std::shared_ptr<engine::Mesh> LiquidMesh(const BottleShape& shape) {
  constexpr int kCornerSteps = 8;
  const float half_w = shape.bodyWidth / 2 - shape.outline;
  const float bottom = shape.outline;
  const float top = shape.bodyHeight - shape.outline;
  const float bottom_r = std::min(shape.bottomRadius - shape.outline, half_w);
  const float top_r = std::max(std::min(0.12f - shape.outline, half_w), 0.0f);
  std::vector<engine::Vector3> ring;
  const auto arc = [&](engine::Vector2 center, float r, float from) {
    for (int i = 0; i <= kCornerSteps; ++i) {
      const float a = from + 0.5f * engine::kPi * static_cast<float>(i) / kCornerSteps;
      ring.push_back({center.x + r * std::cos(a), center.y + r * std::sin(a), 0});
    }
  };
  arc({half_w - bottom_r, bottom + bottom_r}, bottom_r, -0.5f * engine::kPi);  // bottom right
  arc({half_w - top_r, top - top_r}, top_r, 0);                                // top right
  arc({-half_w + top_r, top - top_r}, top_r, 0.5f * engine::kPi);              // top left
  arc({-half_w + bottom_r, bottom + bottom_r}, bottom_r, engine::kPi);         // bottom left
  std::vector<engine::Vector3> vertices{{0, (bottom + top) / 2, 0}};
  vertices.insert(vertices.end(), ring.begin(), ring.end());
  std::vector<std::uint32_t> triangles;
  const auto n = static_cast<std::uint32_t>(ring.size());
  for (std::uint32_t i = 0; i < n; ++i) triangles.insert(triangles.end(), {0, 1 + i, 1 + (i + 1) % n});
  auto mesh = std::make_shared<engine::Mesh>();
  mesh->set_vertices(std::move(vertices));
  mesh->set_triangles(std::move(triangles));
  return mesh;
}

}  // namespace puzzle::bottle_art

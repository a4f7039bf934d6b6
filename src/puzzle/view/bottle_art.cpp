#include "puzzle/view/bottle_art.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <span>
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

// A picture of the bottle: w × h texels, `ppu` per unit, the bottle's
// bottom `margin` units above the texture's.
struct Picture {
  int w = 0;
  int h = 0;
  float ppu = 0;
  float margin = 0;

  Picture(const BottleShape& shape, float texels_per_unit, float spread)
      : w(static_cast<int>(std::ceil((shape.bodyWidth + 2 * spread) * texels_per_unit))),
        h(static_cast<int>(std::ceil((shape.totalHeight() + 2 * spread) * texels_per_unit))),
        ppu(texels_per_unit),
        margin(spread) {}

  [[nodiscard]] float X(int x) const { return (x + 0.5f) / ppu - w / (2 * ppu); }
  [[nodiscard]] float Y(int y) const { return (y + 0.5f) / ppu - margin; }

  [[nodiscard]] std::shared_ptr<engine::Sprite> ToSprite(std::span<const engine::Color32> texels) const {
    auto texture = engine::Texture2D::Create(w, h);
    texture->SetPixels32(0, 0, w, h, texels);
    texture->Apply();
    return engine::Sprite::Create(texture, {0, 0, static_cast<float>(w), static_cast<float>(h)},
                                  {0.5f, margin * ppu / static_cast<float>(h)}, ppu);
  }
};

// A painter of a bottle picture colours a texel whose centre p lies at
// distance d from the outline with `Edge(p, d)`, one deeper than `deep` with
// `Interior(p)`, and may colour a row's deep run at once with `InteriorRow`.
template <class Painter>
engine::Color32 Texel(const BottleShape& shape, const Painter& painter, int x, int y) {
  const Vector2 p{painter.picture.X(x), painter.picture.Y(y)};
  const float d = BottleDistance(shape, p);
  return d < painter.deep ? painter.Interior(p) : painter.Edge(p, d);
}

// The texels of a painter's picture, the same as `Texel` of each. Each row
// holds one deep run, as body and neck are centred boxes, so only the texels
// from each end of a row to it take distances; and as the outline is
// symmetric in x, a texel whose centre mirrors one of the row's left end
// to the bit takes that one's distance.
template <class Painter>
std::vector<engine::Color32> PaintRows(const BottleShape& shape, const Painter& painter) {
  const Picture& picture = painter.picture;
  const int w = picture.w;
  std::vector<engine::Color32> texels(static_cast<std::size_t>(w) * static_cast<std::size_t>(picture.h));
  std::vector<float> left_distances(static_cast<std::size_t>(w));
  for (int y = 0; y < picture.h; ++y) {
    engine::Color32* row = texels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w);
    const float py = picture.Y(y);
    // left_distances[0, known) hold this row's distances.
    int known = 0;
    const auto distance = [&](int x, Vector2 p) {
      const int mirror = w - 1 - x;
      return mirror < known && picture.X(mirror) == -p.x ? left_distances[static_cast<std::size_t>(mirror)]
                                                         : BottleDistance(shape, p);
    };
    int left = 0;
    for (; left < w; ++left) {
      const Vector2 p{picture.X(left), py};
      const float d = distance(left, p);
      left_distances[static_cast<std::size_t>(left)] = d;
      known = left + 1;
      if (d < painter.deep) break;
      row[left] = painter.Edge(p, d);
    }
    int right = w;
    for (; right > left; --right) {
      const Vector2 p{picture.X(right - 1), py};
      const float d = distance(right - 1, p);
      if (d < painter.deep) break;
      row[right - 1] = painter.Edge(p, d);
    }
    painter.InteriorRow(std::span(row + left, row + right), left, py);
  }
  return texels;
}

// The glass: light outline, faint inner fill and a highlight streak.
class GlassPainter {
 public:
  explicit GlassPainter(const BottleShape& shape)
      : picture(shape, shape.pixelsPerUnit, kMargin),
        deep(-(shape.outline + 1.0f / shape.pixelsPerUnit)),
        shape_(shape),
        aa_(1.0f / shape.pixelsPerUnit),
        streak_center_{-shape.bodyWidth * 0.27f, shape.bodyHeight * 0.55f},
        streak_half_{shape.bodyWidth * 0.05f, shape.bodyHeight * 0.3f} {}

  const Picture picture;
  // Farther inside than the wall and a texel, a texel is fully inside and
  // has no rim.
  const float deep;

  [[nodiscard]] engine::Color32 Edge(Vector2 p, float d) const {
    const float inside = engine::Clamp01(0.5f - d / aa_);
    return inside > 0 ? Shade(p, inside, engine::Clamp01(0.5f - (-d - shape_.outline) / aa_)) : clear_;
  }
  [[nodiscard]] engine::Color32 Interior(Vector2 p) const { return NearStreak(p) ? Shade(p, 1, 0) : fill_; }
  // Rows the streak misses are the inner fill alone.
  void InteriorRow(std::span<engine::Color32> run, int first_x, float py) const {
    if (!NearStreakRow(py)) {
      std::fill(run.begin(), run.end(), fill_);
      return;
    }
    for (std::size_t i = 0; i < run.size(); ++i) run[i] = Interior({picture.X(first_x + static_cast<int>(i)), py});
  }

 private:
  // Texels farther than a texel from the streak's box get none of it.
  [[nodiscard]] bool NearStreakRow(float py) const { return std::fabs(py - streak_center_.y) <= streak_half_.y + aa_; }
  [[nodiscard]] bool NearStreak(Vector2 p) const {
    return std::fabs(p.x - streak_center_.x) <= streak_half_.x + aa_ && NearStreakRow(p.y);
  }
  // Outside the glass a texel stays clear; inside, the layers are blended
  // white over white until the rim, so a layer with no coverage is skipped.
  // Most of the rim is solid and far from the streak: one colour.
  [[nodiscard]] engine::Color32 Shade(Vector2 p, float inside, float wall) const {
    const bool streaked = NearStreak(p);
    if (!streaked && inside == 1 && wall == 1) return solid_rim_;
    return engine::Color32::From(Blend(p, inside, wall, streaked));
  }
  [[nodiscard]] Color Blend(Vector2 p, float inside, float wall, bool streaked) const {
    Color c = Over(inner_.WithAlpha(inner_.a * inside), Color::Clear());
    if (streaked) {
      const float streak_d = RoundBox(p, streak_center_, streak_half_, shape_.bodyWidth * 0.05f);
      c = Over(streak_.WithAlpha(streak_.a * engine::Clamp01(0.5f - streak_d / aa_) * inside), c);
    }
    if (wall > 0) c = Over(rim_.WithAlpha(rim_.a * wall * inside), c);
    return c;
  }

  BottleShape shape_;
  float aa_;
  // A highlight streak down the left of the body.
  Vector2 streak_center_;
  Vector2 streak_half_;
  Color rim_ = Color::FromHex("#E0F2FEE6");
  Color inner_{1, 1, 1, 0.08f};
  Color streak_{1, 1, 1, 0.45f};
  engine::Color32 clear_ = engine::Color32::From(Color::Clear());
  engine::Color32 fill_ = engine::Color32::From(Over(inner_, Color::Clear()));
  engine::Color32 solid_rim_ = engine::Color32::From(Blend({}, 1, 1, false));
};

// The soft glow behind a selected bottle, at its full strength inside it.
class GlowPainter {
 public:
  explicit GlowPainter(const BottleShape& shape) : picture(shape, kPpu, kSpread) {}

  const Picture picture;
  const float deep = 0;

  [[nodiscard]] engine::Color32 Edge(Vector2, float d) const { return AtDistance(d); }
  [[nodiscard]] engine::Color32 Interior(Vector2) const { return full_; }
  void InteriorRow(std::span<engine::Color32> run, int, float) const { std::fill(run.begin(), run.end(), full_); }

 private:
  static constexpr float kPpu = 32;
  static constexpr float kSpread = 0.45f;

  [[nodiscard]] engine::Color32 AtDistance(float d) const {
    const float a = 0.85f * std::pow(engine::Clamp01(1 - std::max(d, 0.0f) / kSpread), 2.0f);
    return engine::Color32::From(glow_.WithAlpha(a));
  }

  Color glow_ = Color::FromHex("#FDE68A");
  engine::Color32 full_ = AtDistance(0);
};

template <class Painter>
std::shared_ptr<engine::Sprite> Paint(const BottleShape& shape) {
  const Painter painter(shape);
  return painter.picture.ToSprite(PaintRows(shape, painter));
}

// The inside of the glass body as a convex fan.
std::shared_ptr<engine::Mesh> BuildLiquidMesh(const BottleShape& shape) {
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

}  // namespace

std::shared_ptr<engine::Sprite> Glass(const BottleShape& shape) {
  static PaintedSpriteCache<ShapeKey> cache;
  return cache.Get(KeyOf(shape), [&] { return Paint<GlassPainter>(shape); });
}

std::shared_ptr<engine::Sprite> SelectionGlow(const BottleShape& shape) {
  static PaintedSpriteCache<ShapeKey> cache;
  return cache.Get(KeyOf(shape), [&] { return Paint<GlowPainter>(shape); });
}

engine::Color32 GlassTexel(const BottleShape& shape, int x, int y) { return Texel(shape, GlassPainter(shape), x, y); }

engine::Color32 SelectionGlowTexel(const BottleShape& shape, int x, int y) {
  return Texel(shape, GlowPainter(shape), x, y);
}

std::shared_ptr<engine::Sprite> QuestionMark(float size) {
  static PaintedSpriteCache<float> cache;
  return cache.Get(size, [size] {
    constexpr int kSide = 48;
    auto texture = engine::Texture2D::Create(kSide, kSide);
    const Color ink = Color::FromHex("#E2E8F0");
    const auto coverage = [](float d) { return engine::Clamp01(0.5f - d * kSide); };
    std::vector<engine::Color32> texels(kSide * kSide);
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) {
        const Vector2 p{(x + 0.5f) / kSide - 0.5f, (y + 0.5f) / kSide - 0.5f};
        // The hook: a ring open at its lower left, then the stem and the dot.
        const Vector2 c{0, 0.17f};
        const float ring = std::fabs(Hypot(p.x - c.x, p.y - c.y) - 0.17f) - 0.06f;
        const float stem = RoundBox(p, {0, -0.07f}, {0.06f, 0.1f}, 0.03f);
        const float dot = Hypot(p.x, p.y + 0.33f) - 0.075f;
        // The opening stands at distance 1; it shows only where the ring is
        // nearer than the rest and covers the texel, so only there the angle
        // is asked.
        const bool open = ring < std::min({stem, dot, 1.0f}) && coverage(ring) > 0 && [&] {
          const float angle = std::atan2(p.y - c.y, p.x - c.x);
          return angle < -0.5f * engine::kPi && angle > -1.0f * engine::kPi;
        }();
        const float hook = open ? 1.0f : ring;
        const float a = coverage(std::min({hook, stem, dot}));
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
  // Shared by every bottle of the shape: a filter that reshapes it does so
  // on its own copy.
  static std::map<ShapeKey, std::shared_ptr<engine::Mesh>> meshes;
  auto& mesh = meshes[KeyOf(shape)];
  if (!mesh) mesh = BuildLiquidMesh(shape);
  return mesh;
}

}  // namespace puzzle::bottle_art

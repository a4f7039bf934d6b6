/*
 * Paints rounded rectangles, circles and glows into small textures and checks single texels
 * inside, on and outside their edges. A texel's centre lies half a unit past its index, so texel 5
 * is judged at 5.5; the distances given below count from there. Blending is compared with a
 * separate calculation in OverOpaque.
 */
#include "engine/render/shape_painter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/render/texture_2d.h"

namespace engine {
namespace {

constexpr int kSide = 40;
const Color kRed{1, 0, 0, 1};

// Opaque columns alternating between two colours.
void Stripe(Texture2D& texture, Color32 even, Color32 odd) {
  // Texels go row by row with x running fastest, the order SetPixels32 expects.
  std::vector<Color32> texels;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) texels.push_back(x % 2 == 0 ? even : odd);
  texture.SetPixels32(0, 0, kSide, kSide, texels);
}

// `src` at alpha `a` over an opaque texel.
Color32 OverOpaque(Color src, float a, Color32 under) {
  // Red at 0.5 over opaque blue gives half red and half blue, with alpha 1. The result is rounded
  // to bytes, so nesting two calls rounds after each layer, as painting two shapes in turn does.
  const Color u = under.ToColor();
  return Color32::From({src.r * a + u.r * (1 - a), src.g * a + u.g * (1 - a), src.b * a + u.b * (1 - a), 1});
}

TEST(ShapePainter, RoundedRectFillsItsInsideSoftensItsEdgeAndLeavesTheRest) {
  Texture2D texture(kSide, kSide);
  // Covers x 5 to 35 and y 5 to 25. The lower left corner is an arc of radius 6 about (11, 11):
  // texel (5, 5) is about 7.8 away and stays clear, while (6, 6) is about 6.4 away, close enough
  // to the arc to be partly covered.
  shape_painter::RoundedRect(texture, {5, 5, 30, 20}, 6, kRed);
  EXPECT_EQ(texture.GetPixel(20, 15), Color32::From(kRed));
  EXPECT_EQ(texture.GetPixel(5, 15), Color32::From(kRed));    // just inside the left edge
  EXPECT_EQ(texture.GetPixel(4, 15), (Color32{0, 0, 0, 0}));  // just outside it
  EXPECT_EQ(texture.GetPixel(5, 5), (Color32{0, 0, 0, 0}));   // cut off by the corner
  EXPECT_EQ(texture.GetPixel(20, 30), (Color32{0, 0, 0, 0}));
  const Color32 corner = texture.GetPixel(6, 6);  // on the corner's arc
  EXPECT_GT(corner.a, 0);
  EXPECT_LT(corner.a, 255);
}

TEST(ShapePainter, TranslucentShapesBlendOverEachTexelUnderThem) {
  const Color32 even{0, 0, 255, 255}, odd{0, 255, 0, 255};
  Texture2D texture(kSide, kSide);
  Stripe(texture, even, odd);
  shape_painter::RoundedRect(texture, {2, 2, 36, 36}, 4, kRed.WithAlpha(0.5f));
  shape_painter::Circle(texture, {20, 20}, 6, Color::White().WithAlpha(0.25f));
  // Row 10 crosses just the rectangle, row 20 the circle on top of it. Four neighbouring columns
  // take in both stripe colours, so reusing one texel's background for the next would fail.
  for (int x = 18; x < 22; ++x) {
    const Color32 under = x % 2 == 0 ? even : odd;
    EXPECT_EQ(texture.GetPixel(x, 10), OverOpaque(kRed, 0.5f, under)) << x;
    EXPECT_EQ(texture.GetPixel(x, 20), OverOpaque(Color::White(), 0.25f, OverOpaque(kRed, 0.5f, under))) << x;
  }
  EXPECT_EQ(texture.GetPixel(0, 20), even);
  EXPECT_EQ(texture.GetPixel(39, 20), odd);
}

TEST(ShapePainter, AnOutlineOnAClearFillPaintsARingAndLeavesItsMiddle) {
  const Color32 back{10, 20, 30, 255};
  Texture2D texture(kSide, kSide);
  Stripe(texture, back, back);
  // The outline lies inside the radius, between 11 and 15 from the centre. The ring samples are
  // about 12.5 away, (20, 28) about 8.5 and (2, 20) about 17.5.
  shape_painter::Circle(texture, {20, 20}, 15, Color::Clear(), 4, Color::White());
  EXPECT_EQ(texture.GetPixel(20, 20), back);
  EXPECT_EQ(texture.GetPixel(20, 28), back);
  for (const auto [x, y] : {std::pair{7, 20}, std::pair{32, 20}, std::pair{20, 7}, std::pair{20, 32}})
    EXPECT_EQ(texture.GetPixel(x, y), (Color32{255, 255, 255, 255})) << x << "," << y;
  EXPECT_EQ(texture.GetPixel(2, 20), back);
}

TEST(ShapePainter, GlowFadesFromItsCentreToNothingAtItsRadius) {
  Texture2D texture(kSide, kSide);
  shape_painter::Glow(texture, {20, 20}, 16, Color::White());
  // Texel 28 is about half the radius of 16 from the centre; texel 37, checked last, is past it.
  const int centre = texture.GetPixel(20, 20).a, half = texture.GetPixel(28, 20).a;
  EXPECT_GT(centre, 200);
  EXPECT_GT(centre, half);
  EXPECT_GT(half, 0);
  EXPECT_EQ(texture.GetPixel(37, 20).a, 0);
}

TEST(ShapePainter, ShapesReachingPastTheTextureAreClipped) {
  Texture2D texture(kSide, kSide);
  // Reaches beyond the texture on three sides and ends at y = 10 within it. The circle's centre is
  // outside altogether, but the texel at (39, 39) is about 7.8 from it, within the radius of 10.
  shape_painter::RoundedRect(texture, {-20, -20, 100, 30}, 5, kRed);
  shape_painter::Circle(texture, {45, 45}, 10, kRed);
  EXPECT_EQ(texture.GetPixel(0, 0), Color32::From(kRed));
  EXPECT_EQ(texture.GetPixel(39, 5), Color32::From(kRed));
  EXPECT_EQ(texture.GetPixel(39, 39), Color32::From(kRed));
  EXPECT_EQ(texture.GetPixel(20, 20), (Color32{0, 0, 0, 0}));
}

}  // namespace
}  // namespace engine

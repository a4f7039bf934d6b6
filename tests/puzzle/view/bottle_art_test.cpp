#include "puzzle/view/bottle_art.h"

#include <gtest/gtest.h>

#include "engine/render/texture_2d.h"

namespace puzzle {
namespace {

struct NamedShape {
  const char* name;
  BottleShape shape;
};

// The game's bottle views, and shapes whose texels per unit are no power of
// two or whose width is an odd number of texels, where a texel's centre on
// the right need not mirror one on the left to the bit.
std::vector<NamedShape> Shapes() {
  return {
      {"regular", {}},
      {"need fill",
       {.bodyWidth = 1.35f, .bodyHeight = 4.6f, .neckWidth = 0.8f, .neckHeight = 0.4f, .bottomRadius = 0.6f}},
      {"extra flask",
       {.bodyWidth = 0.9f, .bodyHeight = 2.0f, .neckWidth = 0.5f, .neckHeight = 0.3f, .bottomRadius = 0.42f}},
      {"50 per unit", {.pixelsPerUnit = 50}},
      {"odd width", {.bodyWidth = 1.07f, .neckWidth = 0.55f, .pixelsPerUnit = 37}},
      {"wide neck", {.neckWidth = 0.95f, .bottomRadius = 0.5f, .outline = 0.12f, .pixelsPerUnit = 45}},
  };
}

using TexelOf = engine::Color32 (*)(const BottleShape&, int, int);

// The painters' shortcuts across a row (the mirrored distances, the runs of
// inner fill) give every texel of the sprite as working it out alone does.
void ExpectEveryTexel(const engine::Sprite& sprite, const BottleShape& shape, TexelOf texel, const char* name) {
  const engine::Texture2D& texture = *sprite.texture();
  int differing = 0;
  for (int y = 0; y < texture.height(); ++y)
    for (int x = 0; x < texture.width(); ++x)
      if (texture.GetPixel(x, y) != texel(shape, x, y) && ++differing <= 3)
        ADD_FAILURE() << name << ": texel (" << x << ", " << y << ") of " << texture.width() << " x "
                      << texture.height();
  EXPECT_EQ(differing, 0) << name;
}

TEST(BottleArtTest, GlassAndGlowHoldTheTexelsWorkedOutOneByOne) {
  for (const auto& [name, shape] : Shapes()) {
    ExpectEveryTexel(*bottle_art::Glass(shape), shape, bottle_art::GlassTexel, name);
    ExpectEveryTexel(*bottle_art::SelectionGlow(shape), shape, bottle_art::SelectionGlowTexel, name);
  }
}

TEST(BottleArtTest, EachShapeIsPaintedOnceAndSharedAndAnotherShapeGetsItsOwn) {
  const BottleShape regular;
  BottleShape wider = regular;
  wider.bodyWidth = 1.2f;
  const auto glass = bottle_art::Glass(regular);
  EXPECT_EQ(bottle_art::Glass(regular), glass);
  EXPECT_EQ(bottle_art::SelectionGlow(regular), bottle_art::SelectionGlow(regular));
  const auto wider_glass = bottle_art::Glass(wider);
  EXPECT_NE(wider_glass, glass);
  EXPECT_GT(wider_glass->texture()->width(), glass->texture()->width());
  EXPECT_NE(bottle_art::SelectionGlow(wider), bottle_art::SelectionGlow(regular));
}

// The liquid's fan is shared by every bottle of a shape and fills the inside
// of each shape's own glass.
TEST(BottleArtTest, EachShapeSharesOneLiquidMeshInsideItsGlass) {
  BottleShape thick;
  thick.outline = 0.15f;
  BottleShape wider;
  wider.bodyWidth = 1.2f;
  for (const BottleShape& shape : {BottleShape{}, thick, wider}) {
    const auto mesh = bottle_art::LiquidMesh(shape);
    EXPECT_EQ(bottle_art::LiquidMesh(shape), mesh);
    const engine::Bounds& bounds = mesh->bounds();
    EXPECT_NEAR(bounds.min().x, -(shape.bodyWidth / 2 - shape.outline), 1e-5f);
    EXPECT_NEAR(bounds.max().x, shape.bodyWidth / 2 - shape.outline, 1e-5f);
    EXPECT_NEAR(bounds.min().y, shape.outline, 1e-5f);
    EXPECT_NEAR(bounds.max().y, shape.bodyHeight - shape.outline, 1e-5f);
  }
  EXPECT_NE(bottle_art::LiquidMesh(thick), bottle_art::LiquidMesh(BottleShape{}));
}

}  // namespace
}  // namespace puzzle

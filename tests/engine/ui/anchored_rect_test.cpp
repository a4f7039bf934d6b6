/*
 * Checks how an anchored rect is placed inside its parent and how a screen size becomes a canvas
 * scale. Placement yields two values, the pivot's position in the parent's space and the rect
 * relative to that pivot, so a case states both. Tables feed the parameterised tests, while one
 * plain test writes the edge offsets and reads them back directly and through Place.
 */
#include "engine/ui/anchored_rect.h"

#include <gtest/gtest.h>

#include "engine/ui/reference_resolution.h"

namespace engine {
namespace {

struct PlaceCase {
  const char* name;
  AnchoredRect rect;
  Rect parent;
  Vector2 pivot_position;
  Rect local;
};

class AnchoredRectPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(AnchoredRectPlaceTest, Places) {
  const auto& c = GetParam();
  const auto placed = c.rect.Place(c.parent);
  EXPECT_EQ(placed.pivot_position, c.pivot_position);
  EXPECT_EQ(placed.rect, c.local);
}

// In TopLeftPivotOffset the anchor is the parent's top-left corner (0, 100), the offset (10, -20)
// puts the pivot at (10, 80), and pivot (0, 1) hangs the 30 x 40 rect below it. In
// StretchedWithInset the negative size is added to the parent's: 200 - 20 = 180 by 100 - 10 = 90.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchoredRectPlaceTest,
    ::testing::Values(
        PlaceCase{"CentredFixedSize", AnchoredRect{}, Rect{-100, -50, 200, 100}, {0, 0}, Rect{-50, -50, 100, 100}},
        PlaceCase{"Stretched", AnchoredRect::Stretch(), Rect{-100, -50, 200, 100}, {0, 0}, Rect{-100, -50, 200, 100}},
        PlaceCase{"TopLeftPivotOffset",
                  AnchoredRect{{0, 1}, {0, 1}, {0, 1}, {10, -20}, {30, 40}},
                  Rect{0, 0, 200, 100},
                  {10, 80},
                  Rect{0, -40, 30, 40}},
        PlaceCase{"StretchedWithInset",
                  AnchoredRect{{0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -10}},
                  Rect{0, 0, 200, 100},
                  {105, 50},
                  Rect{-90, -45, 180, 90}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AnchoredRectOffsets, SettingOffsetsMovesEdgesOnly) {
  AnchoredRect r = AnchoredRect::Stretch();
  r.set_offset_min({10, 20});
  r.set_offset_max({-30, -40});
  EXPECT_EQ(r.offset_min(), (Vector2{10, 20}));
  EXPECT_EQ(r.offset_max(), (Vector2{-30, -40}));
  const auto placed = r.Place(Rect{0, 0, 200, 100});
  // Adding the pivot back gives the lower-left corner in the parent's space, wherever the pivot
  // sits.
  EXPECT_EQ((placed.pivot_position + Vector2{placed.rect.x, placed.rect.y}), (Vector2{10, 20}));
  // The edges run from 10 to 200 - 30 = 170 across and from 20 to 100 - 40 = 60 up.
  EXPECT_EQ(placed.rect.width, 160);
  EXPECT_EQ(placed.rect.height, 40);
}

struct ScaleCase {
  Vector2 screen;
  float match;
  float expected;
};

class ReferenceScaleTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ReferenceScaleTest, Scales) {
  const auto& c = GetParam();
  EXPECT_NEAR(ReferenceScaleFactor(c.screen, {1080, 1920}, c.match), c.expected, 1e-5);
}

// Match 0 takes the width ratio, 1 the height ratio, and 0.5 their geometric mean: ratios 0.5 and
// 1 give sqrt(0.5), while 2 and 0.5 cancel to 1. A zero screen gives 1, not 0.
INSTANTIATE_TEST_SUITE_P(Cases, ReferenceScaleTest,
                         ::testing::Values(ScaleCase{{540, 960}, 0, 0.5f}, ScaleCase{{1080, 1920}, 0.3f, 1},
                                           ScaleCase{{540, 1920}, 0, 0.5f}, ScaleCase{{540, 1920}, 1, 1},
                                           ScaleCase{{540, 1920}, 0.5f, 0.70710678f}, ScaleCase{{2160, 960}, 0.5f, 1},
                                           ScaleCase{{0, 0}, 0, 1}));

}  // namespace
}  // namespace engine

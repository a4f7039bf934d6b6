/*
 * Compares slots computed by the layout solver with hand-worked ones. Linear and grid groups run
 * as parameterised tests: a case carries the layout, the container size and the children, the test
 * body makes one slot per child, and SolveLayout fills them for comparison with the expected list.
 * MeasureLayout is checked the other way round, from the children to the size the group asks for.
 * The cases change no shared state, so their order does not matter.
 */
#include "engine/ui/layout_solver.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Minimum 0 and no flexible share on either axis. The child's own size equals its preferred one,
// so the same child serves controlled and uncontrolled layouts.
LayoutItem Preferred(float width, float height) { return LayoutItem{{0, width, 0}, {0, height, 0}, {width, height}}; }

struct LinearCase {
  const char* name;
  LinearLayout layout;
  Vector2 size;
  std::vector<LayoutItem> items;
  std::vector<LayoutSlot> expected;
};

LinearLayout Vertical(TextAnchor alignment, bool control, bool expand) {
  LinearLayout l;
  l.vertical = true;
  // Left 10, right 20, top 30, bottom 40: the sides differ, so mixing two up changes the results.
  // A 200 x 400 container keeps 170 x 330 for children.
  l.padding = {10, 20, 30, 40};
  l.spacing = 5;
  l.child_alignment = alignment;
  l.control_width = l.control_height = control;
  l.force_expand_width = l.force_expand_height = expand;
  return l;
}

class LinearLayoutTest : public ::testing::TestWithParam<LinearCase> {};

TEST_P(LinearLayoutTest, PlacesChildren) {
  const LinearCase& c = GetParam();
  std::vector<LayoutSlot> slots(c.items.size());
  SolveLayout(c.layout, c.size, c.items, slots);
  // A count mismatch must stop the test, because the loop below indexes the expected list by slot
  // index.
  ASSERT_EQ(slots.size(), c.expected.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    EXPECT_NEAR(slots[i].x, c.expected[i].x, 1e-3) << "child " << i;
    EXPECT_NEAR(slots[i].y, c.expected[i].y, 1e-3) << "child " << i;
    EXPECT_NEAR(slots[i].width, c.expected[i].width, 1e-3) << "child " << i;
    EXPECT_NEAR(slots[i].height, c.expected[i].height, 1e-3) << "child " << i;
  }
}

// The heights add up to 180, or 190 with two gaps of 5. With 70 of vertical padding, a container
// 400 high has 140 to spare.
const std::vector<LayoutItem> kThree = {Preferred(40, 50), Preferred(60, 60), Preferred(80, 70)};

// Lower right puts the whole spare 140 above the first child, y = 30 + 140 = 170, and x = 200 - 20
// - 40 = 140. In the flexible case 130 less 10 padding and 40 preferred leaves 80, split 1 to 3
// into 20 and 60, so the widths are 40 and 80. Reversed, the second child comes first and ends at
// 20, and after the gap of 2 the first starts at 22.
INSTANTIATE_TEST_SUITE_P(
    Groups, LinearLayoutTest,
    ::testing::Values(
        // Controlled sizes, no expansion: preferred heights stacked from the
        // top padding; widths shrink/grow to preferred, aligned left.
        LinearCase{"VerticalUpperLeft",
                   Vertical(TextAnchor::UpperLeft, true, false),
                   {200, 400},
                   kThree,
                   {{10, 30, 40, 50}, {10, 85, 60, 60}, {10, 150, 80, 70}}},
        // Centred: the block of 190 (plus padding 70) centres in 400; each
        // width centres in 200 after the uneven side padding.
        LinearCase{"VerticalMiddleCenter",
                   Vertical(TextAnchor::MiddleCenter, true, false),
                   {200, 400},
                   kThree,
                   {{75, 100, 40, 50}, {65, 155, 60, 60}, {55, 220, 80, 70}}},
        // Forced expansion shares the spare 140 equally and fills the width.
        LinearCase{"VerticalExpand",
                   Vertical(TextAnchor::UpperLeft, true, true),
                   {200, 400},
                   kThree,
                   {{10, 30, 170, 50 + 140.0f / 3},
                    {10, 85 + 140.0f / 3, 170, 60 + 140.0f / 3},
                    {10, 150 + 280.0f / 3, 170, 70 + 140.0f / 3}}},
        // Uncontrolled children keep their own size; expansion only spreads
        // the cells, each child sits at its cell's top.
        LinearCase{"VerticalUncontrolledLowerRight",
                   Vertical(TextAnchor::LowerRight, false, false),
                   {200, 400},
                   kThree,
                   {{140, 170, 40, 50}, {120, 225, 60, 60}, {100, 290, 80, 70}}},
        // Too little room: sizes fall from preferred towards min (halfway
        // here: 110 lies midway between the totals 70 and 150).
        LinearCase{"HorizontalShrinksToMin",
                   LinearLayout{false, {0, 0, 0, 0}, 10, TextAnchor::UpperLeft, true, true, false, false, false},
                   {110, 20},
                   {LayoutItem{{20, 60, 0}, {10, 10, 0}, {}}, LayoutItem{{40, 80, 0}, {10, 10, 0}, {}}},
                   {{0, 0, 40, 10}, {50, 0, 60, 10}}},
        // Flexible widths take the spare room in proportion.
        LinearCase{"HorizontalFlexible",
                   LinearLayout{false, {5, 5, 0, 0}, 0, TextAnchor::UpperLeft, true, true, false, false, false},
                   {130, 20},
                   {LayoutItem{{0, 20, 1}, {0, 20, 0}, {}}, LayoutItem{{0, 20, 3}, {0, 20, 0}, {}}},
                   {{5, 0, 40, 20}, {45, 0, 80, 20}}},
        LinearCase{"HorizontalReverse",
                   LinearLayout{false, {0, 0, 0, 0}, 2, TextAnchor::UpperLeft, true, true, false, false, true},
                   {100, 20},
                   {Preferred(10, 5), Preferred(20, 5)},
                   {{22, 0, 10, 5}, {0, 0, 20, 5}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LayoutMeasure, GroupAsksForPaddingPlusChildrenAndGaps) {
  const LayoutItem measured = MeasureLayout(Vertical(TextAnchor::UpperLeft, true, false), kThree);
  // Along the stacking axis children and gaps add up, here to 260 with padding. Across it the
  // widest child counts: 80 plus the side padding of 10 and 20.
  EXPECT_FLOAT_EQ(measured.height.preferred, 30 + 50 + 5 + 60 + 5 + 70 + 40);
  EXPECT_FLOAT_EQ(measured.width.preferred, 80 + 30);
}

struct GridCase {
  const char* name;
  GridLayout layout;
  Vector2 size;
  // Grid cells take their size from the layout, so a case needs just a number of children, not
  // items.
  std::size_t count;
  std::vector<LayoutSlot> expected;
};

class GridLayoutTest : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridLayoutTest, PlacesCells) {
  const GridCase& c = GetParam();
  std::vector<LayoutSlot> slots(c.count);
  SolveLayout(c.layout, c.size, slots);
  EXPECT_EQ(slots, c.expected);
}

// In the wrapping case a third cell would need 320 of the 240 inside the padding, so it starts a
// new row at y = 5 + 50 + 10 = 65. The single centred column is a block of 10 x 20 in 30 x 30, and
// half the spare room puts it at (10, 5).
INSTANTIATE_TEST_SUITE_P(
    Grids, GridLayoutTest,
    ::testing::Values(
        // 250 wide fits two 100-wide cells with spacing 10.
        GridCase{
            "FlexibleWraps",
            GridLayout{{5, 5, 5, 5}, {100, 50}, {10, 10}, TextAnchor::UpperLeft, GridLayout::Constraint::Flexible, 0},
            {250, 300},
            3,
            {{5, 5, 100, 50}, {115, 5, 100, 50}, {5, 65, 100, 50}}},
        GridCase{
            "FixedColumnsCentred",
            GridLayout{
                {0, 0, 0, 0}, {10, 10}, {0, 0}, TextAnchor::MiddleCenter, GridLayout::Constraint::FixedColumnCount, 1},
            {30, 30},
            2,
            {{10, 5, 10, 10}, {10, 15, 10, 10}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

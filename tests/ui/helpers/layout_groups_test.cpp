/*
 * Lays out child rects with the carousel and the pattern grid and compares where each child ends
 * up. MakeGroup builds a sized group with its children and notes them in children_; Xs and Ys read
 * them back through Placed, in the order they were made. MakeGroup only adds to children_, so a
 * test that makes several groups must clear it before each one. Positions are read straight after
 * the layout call, with no frame stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/ui_test_objects.h"
#include "ui/helpers/carousel_layout_group.h"
#include "ui/helpers/pattern_based_layout_group.h"

namespace ui::helpers {
namespace {

// Where the group put a child: left edge from the group's left, top edge
// down from the group's top, and size.
engine::LayoutSlot Placed(const engine::RectTransform& child) {
  const engine::AnchoredRect& r = child.layout();
  const engine::Vector2 size = r.size_delta;
  // The anchored position is where the pivot lies, with y pointing up. A 100 x 50 child with pivot
  // {0.5, 0.5} at {140, -25} is placed at x = 140 - 50 = 90 and y = 25 - 25 = 0. This holds for
  // children anchored to the group's top left.
  return {r.anchored_position.x - r.pivot.x * size.x, -r.anchored_position.y - (1 - r.pivot.y) * size.y, size.x,
          size.y};
}

class LayoutGroupsTest : public ::testing::Test {
 protected:
  LayoutGroupsTest() { loop_.Service<engine::World>(); }

  template <class Group>
  Group& MakeGroup(engine::Vector2 size, int children) {
    engine::RectTransform& root = engine::MakeRect("Group");
    root.set_sizeDelta(size);
    for (int i = 0; i < children; ++i) children_.push_back(&engine::MakeRect("Child", &root));
    return root.gameObject().AddComponent<Group>();
  }

  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (const auto* child : children_) xs.push_back(Placed(*child).x);
    return xs;
  }
  std::vector<float> Ys() const {
    std::vector<float> ys;
    for (const auto* child : children_) ys.push_back(Placed(*child).y);
    return ys;
  }

  engine::PlayerLoop loop_;
  std::vector<engine::RectTransform*> children_;
};

TEST_F(LayoutGroupsTest, CarouselSlidesFullSizePagesByScrollPosition) {
  struct Case {
    int pages;
    float position;
    engine::RectOffset padding;
    std::vector<float> xs;
  };
  const Case cases[] = {
      {3, 0.5f, {}, {-310, 0, 310}},    {3, 0, {}, {0, 310, 620}},
      {3, 1, {}, {-620, -310, 0}},      {3, 7, {}, {-620, -310, 0}},  // clamped
      {1, 0.8f, {20, 20, 5, 15}, {20}},
  };
  for (const Case& c : cases) {
    children_.clear();
    auto& carousel = MakeGroup<CarouselLayoutGroup>({300, 200}, c.pages);
    carousel.set_padding(c.padding);
    carousel.SetSpacing(10);
    carousel.SetScrollPosition(c.position);
    EXPECT_EQ(Xs(), c.xs) << c.pages << " at " << c.position;
    const engine::LayoutSlot first = Placed(*children_.front());
    EXPECT_FLOAT_EQ(first.width, 300 - c.padding.horizontal());
    EXPECT_FLOAT_EQ(first.height, 200 - c.padding.vertical());
    EXPECT_FLOAT_EQ(first.y, c.padding.top);
    // The preferred width is one page's, not the sum of all pages.
    EXPECT_FLOAT_EQ(carousel.LayoutWidth().preferred, 300 - c.padding.horizontal());
  }
}

// A full row is 3 * 100 + 2 * 10 = 320 wide and starts at (500 - 320) / 2 = 90; the last child
// alone starts at (500 - 100) / 2 = 200. Rows are 50 + 20 = 70 apart, and the height is 3 * 50 + 2
// * 20 = 190.
TEST_F(LayoutGroupsTest, PatternGridCentresEachRowAndArchesCurvedRows) {
  auto& grid = MakeGroup<PatternBasedLayoutGroup>({500, 400}, 7);
  grid.set_childAlignment(engine::TextAnchor::UpperCenter);
  grid.CellSize = {100, 50};
  grid.Spacing = {10, 20};
  grid.SetLayout();
  // Rows of 3, 3 and 1; each row centred on its own width.
  EXPECT_EQ(Xs(), (std::vector<float>{90, 200, 310, 90, 200, 310, 200}));
  EXPECT_EQ(Ys(), (std::vector<float>{0, 0, 0, 70, 70, 70, 140}));
  EXPECT_FLOAT_EQ(grid.LayoutWidth().preferred, 320);
  EXPECT_FLOAT_EQ(grid.LayoutHeight().preferred, 190);

  grid.curvedLayout = true;
  grid.SetLayout();
  // An arch in each full row; the single last child is not curved.
  EXPECT_EQ(Ys(), (std::vector<float>{0, -50, 0, 70, 20, 70, 140}));
}

// The lift is 50 * 4t(1 - t), with t going from 0 to 1 along the row: t = 0.25 gives 37.5 and t =
// 0.5 gives 50. Up is negative in Ys.
TEST_F(LayoutGroupsTest, CurvedRowOfFiveShiftsByTheParabola) {
  auto& grid = MakeGroup<PatternBasedLayoutGroup>({500, 100}, 5);
  grid.DefaultColumns = 5;
  grid.curvedLayout = true;
  grid.SetLayout();
  EXPECT_EQ(Ys(), (std::vector<float>{0, -37.5f, -50, -37.5f, 0}));
}

// Zero columns could hold no child, so it counts as one.
TEST_F(LayoutGroupsTest, NoDefaultColumnsLaysOneColumn) {
  auto& grid = MakeGroup<PatternBasedLayoutGroup>({100, 300}, 3);
  grid.DefaultColumns = 0;
  EXPECT_EQ(grid.Active(3).columns, 1);
  grid.SetLayout();
  EXPECT_EQ(Xs(), (std::vector<float>{0, 0, 0}));
  EXPECT_EQ(Ys(), (std::vector<float>{0, 100, 200}));
}

TEST_F(LayoutGroupsTest, VerticalAlignmentFollowsTheAlignmentRow) {
  struct Case {
    engine::TextAnchor alignment;
    float top;
  };
  // 2 rows of 100 in a 400-high group: 200 to spare.
  const Case cases[] = {{engine::TextAnchor::UpperCenter, 0},
                        {engine::TextAnchor::MiddleCenter, 100},
                        {engine::TextAnchor::LowerRight, 200}};
  for (const Case& c : cases) {
    children_.clear();
    auto& grid = MakeGroup<PatternBasedLayoutGroup>({400, 400}, 4);
    grid.DefaultColumns = 2;
    grid.set_childAlignment(c.alignment);
    grid.SetLayout();
    EXPECT_FLOAT_EQ(Placed(*children_.front()).y, c.top) << static_cast<int>(c.alignment);
  }
}

TEST_F(LayoutGroupsTest, PatternChosenByExactChildCount) {
  CustomLayoutPattern four;
  four.ChildCount = 4;
  four.Columns = 0;  // raised to one column
  four.OverridePadding = true;
  // Padding is rounded to whole units with halves going to the even neighbour: 2.5 gives 2, 3.5
  // gives 4, 0.5 gives 0 and 1.5 gives 2.
  four.CustomPadding = {2.5f, 3.5f, 0.5f, 1.5f};
  CustomLayoutPattern five;
  five.ChildCount = 5;
  five.Columns = 5;
  five.OverrideCellSize = true;
  five.CustomCellSize = {10, 10};

  struct Case {
    int children;
    int columns;
    engine::RectOffset padding;
    engine::Vector2 cell;
  };
  // Six children match neither pattern and get the defaults: 3 columns and cells of 100 x 100. The
  // pattern for five changes columns and cell size but not the padding, as that override is not
  // set.
  const Case cases[] = {{4, 1, {2, 4, 0, 2}, {100, 100}}, {5, 5, {}, {10, 10}}, {6, 3, {}, {100, 100}}};
  for (const Case& c : cases) {
    children_.clear();
    auto& grid = MakeGroup<PatternBasedLayoutGroup>({400, 400}, c.children);
    grid.CustomPatterns = {four, five};
    const auto active = grid.Active(static_cast<std::size_t>(c.children));
    EXPECT_EQ(active.columns, c.columns) << c.children;
    EXPECT_FLOAT_EQ(active.padding.left, c.padding.left) << c.children;
    EXPECT_FLOAT_EQ(active.padding.right, c.padding.right) << c.children;
    EXPECT_FLOAT_EQ(active.padding.top, c.padding.top) << c.children;
    EXPECT_FLOAT_EQ(active.padding.bottom, c.padding.bottom) << c.children;
    EXPECT_EQ(active.cellSize, c.cell) << c.children;
  }
  children_.clear();
  auto& grid = MakeGroup<PatternBasedLayoutGroup>({400, 400}, 4);
  grid.CustomPatterns = {four, five};
  grid.SetLayout();
  EXPECT_EQ(Xs(), (std::vector<float>{2, 2, 2, 2}));
  EXPECT_EQ(Ys(), (std::vector<float>{0, 100, 200, 300}));
}

}  // namespace
}  // namespace ui::helpers

/*
 * Lays out a mix of need-fill and regular bottles, groups the positions by height and checks row
 * sizes, top row and centring about the origin.
 */
#include "levels/board_layout.h"

#include <gtest/gtest.h>

#include <map>

namespace levels {
namespace {

struct LayoutCase {
  int needFill;
  int regular;
  // Bottles per row, top row first.
  std::vector<int> rows;
};

class BoardLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BoardLayout, RowsOfAtMostFiveWithTheNeedFillBottlesOnTop) {
  const auto& c = GetParam();
  std::vector<bool> needFill(static_cast<std::size_t>(c.needFill + c.regular), false);
  // Need-fill bottles last, as the generator writes them.
  for (int i = 0; i < c.needFill; ++i) needFill[static_cast<std::size_t>(c.regular + i)] = true;
  const auto positions = LayoutBottles(needFill);
  ASSERT_EQ(positions.size(), needFill.size());

  // Keys compare exactly, so bottles of one row must share the same y to the last bit; a tiny
  // difference would count as another row.
  std::map<float, std::vector<float>, std::greater<>> rows;  // y (top first) -> xs
  for (const auto& p : positions) rows[p.y].push_back(p.x);
  std::vector<int> sizes;
  for (const auto& [y, xs] : rows) {
    sizes.push_back(static_cast<int>(xs.size()));
    float sum = 0;
    for (const float x : xs) sum += x;
    EXPECT_NEAR(sum, 0.0f, 1e-4f) << "row at " << y << " is not centred";
  }
  EXPECT_EQ(sizes, c.rows);
  if (c.needFill > 0)
    for (std::size_t i = static_cast<std::size_t>(c.regular); i < positions.size(); ++i)
      EXPECT_EQ(positions[i].y, rows.begin()->first);
  EXPECT_NEAR(rows.begin()->first, -rows.rbegin()->first, 1e-4f) << "board is not centred vertically";
}

// Regular bottles spread evenly over as few rows of five as hold them, longer rows first: 11 need
// three rows and give 4, 4, 3, not 5, 5, 1.
INSTANTIATE_TEST_SUITE_P(Table, BoardLayout,
                         ::testing::Values(LayoutCase{1, 2, {1, 2}}, LayoutCase{1, 5, {1, 5}},
                                           LayoutCase{1, 6, {1, 3, 3}}, LayoutCase{1, 11, {1, 4, 4, 3}},
                                           LayoutCase{2, 9, {2, 5, 4}}, LayoutCase{0, 4, {4}}));

}  // namespace
}  // namespace levels

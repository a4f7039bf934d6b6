#include "levels/board_layout.h"

namespace levels {
namespace {

constexpr int kMaxPerRow = 5;
// Board units, the bottle views' own: a bottle is about 1 wide and 3.8
// tall (a need-fill one 1.35 by 5.4), and the board is fitted to the level
// area by these positions, so the spacing sets how big bottles look.
constexpr float kColumnSpacing = 1.8f;
constexpr float kRowSpacing = 5.4f;

// Places `members` (bottle indices) in rows from row `firstRow` down;
// returns the next free row.
int PlaceRows(const std::vector<int>& members, int firstRow, std::vector<engine::Vector3>& positions) {
  const int count = static_cast<int>(members.size());
  if (count == 0) return firstRow;
  const int rows = (count + kMaxPerRow - 1) / kMaxPerRow;
  int placed = 0;
  for (int row = 0; row < rows; ++row) {
    // Earlier rows take the remainder, so rows differ by at most one.
    const int inRow = count / rows + (row < count % rows ? 1 : 0);
    for (int column = 0; column < inRow; ++column) {
      const float x = (static_cast<float>(column) - static_cast<float>(inRow - 1) / 2.0f) * kColumnSpacing;
      positions[static_cast<std::size_t>(members[static_cast<std::size_t>(placed++)])] =
          engine::Vector3(x, -static_cast<float>(firstRow + row) * kRowSpacing, 0.0f);
    }
  }
  return firstRow + rows;
}

}  // namespace

std::vector<engine::Vector3> LayoutBottles(const std::vector<bool>& needFill) {
  std::vector<int> top;
  std::vector<int> rest;
  for (std::size_t i = 0; i < needFill.size(); ++i) (needFill[i] ? top : rest).push_back(static_cast<int>(i));
  std::vector<engine::Vector3> positions(needFill.size());
  const int rows = PlaceRows(rest, PlaceRows(top, 0, positions), positions);
  // Centre the board vertically on the origin.
  const float shift = static_cast<float>(rows - 1) * kRowSpacing / 2.0f;
  for (auto& position : positions) position.y += shift;
  return positions;
}

}  // namespace levels

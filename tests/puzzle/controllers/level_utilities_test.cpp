/*
 * Checks the LevelUtilities geometry on plain numbers: a uniform scale that fits a box into a
 * rectangle, the bounds around several boxes, and a position worked out from a box, a root
 * transform and a target point.
 */
#include "puzzle/controllers/level_utilities.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/transform.h"

namespace puzzle {
namespace {

// Corners run from the origin up the left side, across the top and down the right side, all at z
// 0.
LevelUtilities::Corners Rectangle(float width, float height) {
  return {engine::Vector3{0, 0, 0}, engine::Vector3{0, height, 0}, engine::Vector3{width, height, 0},
          engine::Vector3{width, 0, 0}};
}

TEST(LevelUtilities, CalculateScaleTable) {
  struct Case {
    engine::Vector3 box_size;
    float width, height, factor;
  };
  // The smaller of the two side ratios wins: a 4 by 2 box in 8 by 8 gives min(2, 4) = 2, and a 2
  // by 4 box in 8 by 2 gives min(4, 0.5) = 0.5.
  const std::vector<Case> cases{{{4, 2, 1}, 8, 8, 2}, {{4, 2, 1}, 4, 8, 1}, {{2, 4, 1}, 8, 2, 0.5f}};
  for (const auto& c : cases) {
    // Bounds takes half sizes, hence the factor 0.5.
    const engine::Bounds box{{}, c.box_size * 0.5f};
    EXPECT_EQ(LevelUtilities::CalculateScale(box, Rectangle(c.width, c.height)),
              (engine::Vector3{c.factor, c.factor, c.factor}));
  }
}

TEST(LevelUtilities, CalculateBoundsEnclosesEveryBox) {
  EXPECT_EQ(LevelUtilities::CalculateBounds({}), engine::Bounds{});
  const std::vector<engine::Bounds> boxes{{{0, 0, 0}, {1, 1, 1}}, {{4, -2, 0}, {1, 2, 1}}};
  const engine::Bounds all = LevelUtilities::CalculateBounds(boxes);
  // The second box sets the low y, -2 - 2 = -4, and the high x, 4 + 1 = 5.
  EXPECT_EQ(all.min(), (engine::Vector3{-1, -4, -1}));
  EXPECT_EQ(all.max(), (engine::Vector3{5, 1, 1}));
  EXPECT_EQ(LevelUtilities::CalculateBounds(std::vector<engine::Bounds>{boxes[1]}), boxes[1]);
}

TEST(LevelUtilities, CalculatePositionMovesBoxCentreOntoRectangle) {
  engine::PlayerLoop loop;
  auto* root = engine::GameObject::Create("Root");
  root->transform().set_position({1, 1, 0});
  root->transform().set_localScale({2, 2, 2});
  const engine::Bounds box{{1, 2, 0}, {1, 1, 1}};
  // The box centre is at (3, 5) in the world.
  EXPECT_EQ(LevelUtilities::CalculatePosition(box, root->transform(), {10, 10, 7}), (engine::Vector3{7, 5, 7}));
}

}  // namespace
}  // namespace puzzle

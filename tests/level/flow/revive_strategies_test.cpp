#include "level/flow/revive_strategies.h"

#include <gtest/gtest.h>

#include "flow_doubles.h"
#include "level/level_end_conditions.h"
#include "level/level_progression.h"

namespace level::gameplay::testing {
namespace {

class ReviveStrategiesTest : public ::testing::Test {
 protected:
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<LevelProgression> progression = std::make_shared<LevelProgression>();
  std::shared_ptr<ForceReviveStrategy> force =
      std::make_shared<ForceReviveStrategy>(progression, std::make_shared<Audio>(journal));
};

TEST_F(ReviveStrategiesTest, ForceReviveClearsTheForceLoseCondition) {
  auto level = std::make_shared<FakeLevel>(3);
  level->LoseLevelEndConditions().push_back(std::make_shared<ForceLevelEndCondition>(progression));
  progression->SetCurrentLevel(level);
  progression->SetForceLose(true);
  ASSERT_NE(progression->GetLoseReason(), nullptr);
  const engine::Task<> revive = force->ApplyRevive();
  EXPECT_TRUE(revive.IsCompletedSuccessfully());
  EXPECT_EQ(progression->GetLoseReason(), nullptr);
}

TEST_F(ReviveStrategiesTest, TheResolverFindsTheStrategyOfAKindAndNoneForOthers) {
  const ReviveStrategyResolver resolver({force});
  EXPECT_EQ(resolver.GetStrategyFor(typeid(ForceLevelEndCondition)), force);
  EXPECT_EQ(resolver.GetStrategyFor(typeid(ExitLevelEndCondition)), nullptr);
}

TEST_F(ReviveStrategiesTest, TwoStrategiesForOneKindAreRefused) {
  const auto second = std::make_shared<ForceReviveStrategy>(progression, std::make_shared<Audio>(journal));
  EXPECT_THROW(ReviveStrategyResolver({force, second}), DuplicateReviveStrategyError);
}

}  // namespace
}  // namespace level::gameplay::testing

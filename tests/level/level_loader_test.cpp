/*
 * Covers the way from a stored record to a level and on to the reason it ends. The loader takes a
 * record from the chapter service, resolves win conditions from the scope and sets their goals;
 * the progression then asks the current level's conditions in list order. A map stands in for the
 * chapter service, and a counting condition shows how far that search goes.
 */
#include "level/level_loader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/log.h"
#include "level/api/goal_win_condition.h"
#include "level/api/i_goal_provider.h"
#include "level/api/ulvenarde_level.h"
#include "level/level_end_conditions.h"
#include "level/level_progression.h"

namespace level {
namespace {

using Game::Configs::LevelBottleConfig;
using Game::Configs::LevelConfig;

// Serves records from a map that the tests fill by level number. The total is the number of
// entries, not the highest level number, and a lookup returns a copy or nullopt.
class MapChapterService final : public IChapterService {
 public:
  void Initialize() override {}
  [[nodiscard]] int TotalLevelCount() const override { return static_cast<int>(levels.size()); }
  std::optional<LevelConfig> GetLevelConfigForLevel(int n) override {
    const auto found = levels.find(n);
    if (found == levels.end()) return std::nullopt;
    return found->second;
  }
  [[nodiscard]] bool HasConfigForNextLevel() const override { return false; }
  [[nodiscard]] bool HasConfigForLevel(int n) const override { return levels.contains(n); }
  std::map<int, LevelConfig> levels;
};

LevelBottleConfig Bottle(int capacity, std::vector<int> colors) {
  LevelBottleConfig bottle;
  bottle.Capacity = capacity;
  bottle.StartColorsId = std::move(colors);
  return bottle;
}

struct Expected {
  std::string goal;
  int target;
};

struct LoadCase {
  const char* name;
  LevelConfig config;
  analytics::GameSubType subType;
  std::vector<Expected> goals;
};

// Builds a record from bottles, need-fill indices and an order count. Each order gets the colour
// 3, as these tests look only at how many there are. The count must not be negative, since the
// cast would turn it into a huge size.
LevelConfig NeedFill(std::vector<LevelBottleConfig> bottles, std::vector<int> needFill, int orders = 0) {
  LevelConfig config;
  config.Bottles = std::move(bottles);
  for (const int index : needFill) config.BottlesNeedFill.push_back({index});
  config.Orders.ColorOrders.assign(static_cast<std::size_t>(orders), 3);
  return config;
}

// GoogleTest finds this overload by its argument's namespace and prints the case name in place of
// raw bytes.
void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.name; }

// Both conditions are transient, so each resolve makes a new object. With a shared lifetime, two
// loads would hand out the same condition and its goal.
std::shared_ptr<engine::di::LifetimeScope> AppScope() {
  engine::di::ContainerBuilder builder;
  builder.Register<LevelCompleteTargetBottlesWinCondition>(engine::di::Lifetime::Transient);
  builder.Register<LevelCompleteAllOrdersWinCondition>(engine::di::Lifetime::Transient);
  return builder.Build("App");
}

class LevelLoaderFixture : public ::testing::Test {
 protected:
  engine::LogCapture log;
  std::shared_ptr<engine::di::LifetimeScope> scope = AppScope();
  std::shared_ptr<MapChapterService> chapters = std::make_shared<MapChapterService>();
  // Must stay below chapters and scope: members are initialised in declaration order, and the
  // loader is built from both.
  LevelLoader loader{chapters, scope};
};

class LevelLoaderTest : public LevelLoaderFixture, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LevelLoaderTest, GivesTheWinConditionsAndGoalsOfTheRecord) {
  chapters->levels[5] = GetParam().config;
  const auto level = loader.LoadLevel(5);
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->GameSubType(), GetParam().subType);
  EXPECT_EQ(level->GameType(), analytics::GameType::Main);
  EXPECT_TRUE(level->LoseLevelEndConditions().empty());
  std::vector<Expected> goals;
  for (const auto& condition : level->WinLevelEndConditions()) {
    // Each win condition has to expose a goal as well. The null check comes before the goal is
    // read, and the list keeps the order of the conditions.
    const auto provider = std::dynamic_pointer_cast<IGoalProvider>(condition);
    ASSERT_NE(provider, nullptr);
    goals.push_back({provider->Goal()->TypeName(), provider->Goal()->Target()});
    EXPECT_FALSE(condition->IsConditionMet());
  }
  // Stops the test on a size mismatch, so the loop below cannot read past the shorter list.
  ASSERT_EQ(goals.size(), GetParam().goals.size());
  for (std::size_t i = 0; i < goals.size(); ++i) {
    EXPECT_EQ(goals[i].goal, GetParam().goals[i].goal) << i;
    EXPECT_EQ(goals[i].target, GetParam().goals[i].target) << i;
  }
}

// The figures target is the capacity minus the number of starting colours of the first need-fill
// bottle: 4 - 1 = 3, and 6 - 2 = 4 with the second bottle ignored. The orders target is the number
// of orders. A record with neither still loads, as Orders with no win condition.
INSTANTIATE_TEST_SUITE_P(
    Records, LevelLoaderTest,
    ::testing::Values(
        LoadCase{"NeedFillCapacity4With1Layer",
                 NeedFill({Bottle(4, {1})}, {0}),
                 analytics::GameSubType::Figure,
                 {{"figures", 3}}},
        LoadCase{"OnlyTheFirstNeedFillSetsTheTarget",
                 NeedFill({Bottle(6, {1, 2}), Bottle(4, {})}, {0, 1}),
                 analytics::GameSubType::Figure,
                 {{"figures", 4}}},
        LoadCase{"OrdersTakePrecedenceAndComeSecond",
                 NeedFill({Bottle(4, {})}, {0}, 5),
                 analytics::GameSubType::Orders,
                 {{"figures", 4}, {"orders", 5}}},
        LoadCase{"OrdersOnly", NeedFill({Bottle(4, {})}, {}, 3), analytics::GameSubType::Orders, {{"orders", 3}}},
        LoadCase{"Neither", NeedFill({Bottle(4, {1})}, {}), analytics::GameSubType::Orders, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Compares pointers, so even an equal condition reused from the first load would fail.
TEST_F(LevelLoaderFixture, EachLoadMakesNewConditions) {
  chapters->levels[1] = NeedFill({Bottle(4, {1})}, {0}, 2);
  const auto first = loader.LoadLevel(1);
  const auto second = loader.LoadLevel(1);
  ASSERT_EQ(first->WinLevelEndConditions().size(), 2u);
  EXPECT_NE(first->WinLevelEndConditions()[0], second->WinLevelEndConditions()[0]);
  EXPECT_NE(first->WinLevelEndConditions()[1], second->WinLevelEndConditions()[1]);
}

TEST_F(LevelLoaderFixture, ANumberWithoutAPlayableRecordGivesNoLevel) {
  chapters->levels[1] = NeedFill({Bottle(5, {1})}, {0});
  // Index 3 points past the only bottle. The loader must log this and return null, not throw or
  // build a level without its goal.
  chapters->levels[2] = NeedFill({Bottle(4, {1})}, {3});
  EXPECT_EQ(loader.LoadLevel(9), nullptr) << "no record: the caller picks the replay level";
  EXPECT_EQ(loader.LoadLevel(2), nullptr) << "a malformed record";
  EXPECT_TRUE(log.Contains("need-fill entity index 3")) << "the error names the index";
  EXPECT_NE(loader.LoadLevel(1), nullptr);
}

// Counts how often it is asked.
class CountedCondition final : public ILevelEndCondition {
 public:
  explicit CountedCondition(bool met) : met_(met) {}
  [[nodiscard]] bool IsConditionMet() const override {
    ++asked;
    return met_;
  }
  // Mutable because IsConditionMet is const and still has to count.
  mutable int asked = 0;

 private:
  bool met_;
};

TEST(LevelProgressionReasons, TheFirstMetConditionWinsAndLaterOnesAreNotAsked) {
  auto progression = std::make_shared<LevelProgression>();
  auto level = std::make_shared<UlvenardeLevel>(LevelConfig{});
  auto force = std::make_shared<ForceLevelEndCondition>(progression);
  auto exit = std::make_shared<ExitLevelEndCondition>();
  auto later = std::make_shared<CountedCondition>(true);
  // The list order is the priority. The exit condition is already met as built while the force
  // condition is not, so the first search passes over force and stops at exit.
  level->LoseLevelEndConditions() = {force, exit, later};
  auto unmet = std::make_shared<CountedCondition>(false);
  auto won = std::make_shared<CountedCondition>(true);
  auto after = std::make_shared<CountedCondition>(true);
  level->WinLevelEndConditions() = {unmet, won, after};
  progression->SetCurrentLevel(level);

  EXPECT_EQ(progression->GetLoseReason(), exit);
  EXPECT_EQ(later->asked, 0);
  progression->SetForceLose(true);
  // Exit is still met, but force comes earlier in the list and now wins.
  EXPECT_EQ(progression->GetLoseReason(), force);

  EXPECT_EQ(progression->GetWinReason(), won);
  // One call each for the unmet and the winning condition, and none for the one after, shows that
  // the search stops at the first hit.
  EXPECT_EQ(unmet->asked, 1);
  EXPECT_EQ(won->asked, 1);
  EXPECT_EQ(after->asked, 0);
}

// Both a missing level and a level with empty lists must give null, so callers can treat the two
// alike.
TEST(LevelProgressionReasons, NoLevelOrNoMetConditionGivesNone) {
  LevelProgression progression;
  EXPECT_EQ(progression.GetWinReason(), nullptr);
  EXPECT_EQ(progression.GetLoseReason(), nullptr);
  progression.SetCurrentLevel(std::make_shared<UlvenardeLevel>(LevelConfig{}));
  EXPECT_EQ(progression.GetWinReason(), nullptr);
  EXPECT_EQ(progression.GetLoseReason(), nullptr);
}

TEST(LevelProgressionReasons, ResetRaisesTheReviveCountOnceAndKeepsTheForceLoseFlag) {
  LevelProgression progression;
  int raised = 0;
  const engine::Subscription counting = progression.RevivesCountChanged().Subscribe([&] { ++raised; });
  progression.SetRevivesCount(2);
  progression.SetForceLose(true);
  progression.GameplayStatus().ChangeStatus(IGameplayStatus::Status::Lose);
  // Clears whatever the setup calls raised, so that only the notifications of ResetProgression are
  // counted.
  raised = 0;
  progression.ResetProgression();
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(progression.RevivesCount(), 0);
  // The reset returns the revive count to 0 and the status to InProgress but leaves this flag
  // alone, so it has to be cleared separately.
  EXPECT_TRUE(progression.ForceLose());
  EXPECT_EQ(progression.GameplayStatus().CurrentStatus(), IGameplayStatus::Status::InProgress);
}

TEST(ForceLevelEndCondition, OutlivingItsProgressionIsNotMet) {
  auto progression = std::make_shared<LevelProgression>();
  progression->SetForceLose(true);
  const ForceLevelEndCondition condition(progression);
  EXPECT_TRUE(condition.IsConditionMet());
  // Drops the last owner. The condition must not keep the progression alive, or it would still
  // read the flag as true.
  progression.reset();
  EXPECT_FALSE(condition.IsConditionMet());
}

}  // namespace
}  // namespace level

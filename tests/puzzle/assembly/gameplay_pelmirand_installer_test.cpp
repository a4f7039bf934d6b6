/*
 * Builds whole level scopes from hand-written LevelConfig records and checks which models and
 * controllers each record brings in, which records are refused, and whether a built level can be
 * won. The fixture sets up a parent gameplay scope with fake progression, recorded stats and a win
 * trigger whose firings are counted. Assemble stores the level in the progression, from which
 * CreateLevelScope then takes it, and the tests resolve services from the returned scope. The last
 * two tests play through the models by taps alone, with no views, and step the loop because the
 * win is raised some time after the last pour.
 */
#include "puzzle/assembly/gameplay_pelmirand_installer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/api/win_trigger.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "level/api/level_config_validator.h"
#include "level/api/ulvenarde_level.h"
#include "puzzle/assembly/gameplay_scope.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_big_bottles_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_orders_controller.h"
#include "puzzle/doubles/fake_level_progression.h"
#include "puzzle/doubles/recording_stats_tracker.h"
#include "puzzle/model/bottle_orders_model.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {
namespace {

using Game::Configs::LevelBottleConfig;
using Game::Configs::LevelConfig;

constexpr double kFrame = 1.0 / 60.0;

class LevelAssemblyTest : public ::testing::Test {
 protected:
  // The doubles are registered under the interfaces the level code asks for, while the test keeps
  // its own pointers to steer and read them. The win listener captures this, so the fixture has to
  // outlive any firing.
  LevelAssemblyTest() {
    trigger_->Fired.Listen([this] { ++wins_; });
    engine::di::ContainerBuilder builder;
    builder.RegisterInstance(progression_).As<level::ILevelProgression>();
    builder.RegisterInstance(stats_).As<analytics::IGameplayStatsTracker>();
    builder.RegisterInstance(trigger_);
    RegisterGameplayModes(builder);
    gameplay_ = builder.Build("Gameplay");
  }
  // The gameplay scope is disposed while the loop, the log and the doubles still exist, so
  // whatever its disposal touches is alive.
  ~LevelAssemblyTest() override { gameplay_->Dispose(); }

  // The level and its number have to be set first: CreateLevelScope receives just the parent scope
  // and finds the level through the progression. The record is taken by value, so a caller can go
  // on using its own copy.
  std::shared_ptr<engine::di::LifetimeScope> Assemble(LevelConfig config, int levelNumber = 12) {
    progression_->SetCurrentLevel(std::make_shared<level::UlvenardeLevel>(std::move(config)));
    progression_->SetLevelNumber(levelNumber);
    return CreateLevelScope(*gameplay_);
  }
  // The smallest sound base for the other tests, in the order position, view id, capacity,
  // colours. Bottle 1 is empty and has to be filled, which gives the level a way to win; bottle 2
  // has the smaller capacity of 3.
  static LevelConfig NeedFillLevel() {
    LevelConfig config;
    config.Bottles = {LevelBottleConfig{{0, 1, 0}, 2, 4, {1, 2, 2}}, LevelBottleConfig{{2, 1, 0}, 0, 4, {}},
                      LevelBottleConfig{{4, 1, 0}, 1, 3, {1}}};
    config.BottlesNeedFill = {{1}};
    return config;
  }

  // Members are destroyed in reverse order, so the loop and the log, declared first, outlast the
  // scopes and doubles below.
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::shared_ptr<testing::FakeLevelProgression> progression_ = std::make_shared<testing::FakeLevelProgression>();
  std::shared_ptr<testing::RecordingStatsTracker> stats_ = std::make_shared<testing::RecordingStatsTracker>();
  std::shared_ptr<app::WinTrigger> trigger_ = std::make_shared<app::WinTrigger>();
  std::shared_ptr<engine::di::LifetimeScope> gameplay_;
  int wins_ = 0;
};

TEST_F(LevelAssemblyTest, NeedFillHiddenAndOrdersLevel) {
  LevelConfig config = NeedFillLevel();
  // Asks for five hidden layers on a bottle that has three. This is accepted, and all three
  // existing layers become hidden.
  config.BottlesHiddenColors = {{0, 5}};
  config.Orders.ColorOrders = {3};
  const auto scope = Assemble(config);
  EXPECT_EQ(scope->name(), "Level Scope 12");
  EXPECT_TRUE(log_.Contains("Installing Pelmirand: 12"));

  const auto bottles = scope->Resolve<BottleModelDictionary>();
  ASSERT_EQ(bottles->Count(), 3u);
  const auto& first = *bottles->TryGetValue(0);
  EXPECT_EQ(first.Capacity(), 4);
  EXPECT_EQ(first.ViewId(), 2);
  EXPECT_EQ(first.Position(), (engine::Vector3{0, 1, 0}));
  ASSERT_EQ(first.Amount(), 3);
  for (const auto& layer : first.Colors()) EXPECT_TRUE(layer.IsHidden);
  // A bottle that has to be filled can take liquid but not give it away, so progress towards the
  // goal cannot be poured back out.
  EXPECT_TRUE(bottles->TryGetValue(1)->BlockerForPop().Contains("NEED_FILL"));
  EXPECT_FALSE(bottles->TryGetValue(1)->BlockerForPush());
  EXPECT_FALSE(bottles->TryGetValue(2)->BlockerForPop());

  // There is one slot per bottle, and slot i starts out holding bottle i at that bottle's
  // position.
  const auto slots = scope->Resolve<BottleSlotModelDictionary>();
  ASSERT_EQ(slots->size(), 3u);
  EXPECT_EQ(slots->at(2)->PlacedBottleIndex(), 2);
  EXPECT_EQ(slots->at(2)->Position(), (engine::Vector3{4, 1, 0}));

  const auto needFill = scope->Resolve<BottleNeedFillModelDictionary>();
  ASSERT_EQ(needFill->Count(), 1u);
  EXPECT_TRUE(needFill->ContainsKey(1));
  // Dictionaries of unused mechanics are still registered, just empty, so code that depends on
  // them can be built for any level of this kind.
  EXPECT_TRUE(scope->Resolve<BottlePacketModelDictionary>()->Empty());
  EXPECT_TRUE(scope->Resolve<BottleFrozenModelDictionary>()->Empty());
  EXPECT_TRUE(scope->Resolve<BottleAdsModelDictionary>()->Empty());

  const auto orders = scope->Resolve<BottleOrdersModel>();
  const std::vector<int> colours{orders->GetSlots()[0]->ColorId(), orders->GetSlots()[1]->ColorId(),
                                 orders->GetSlots()[2]->ColorId(), orders->GetSlots()[3]->ColorId()};
  // There are four slots whatever the number of orders; -1 marks a slot without a colour.
  EXPECT_EQ(colours, (std::vector<int>{3, -1, -1, -1}));
  const std::vector<bool> open{orders->GetSlots()[0]->IsAvailable(), orders->GetSlots()[1]->IsAvailable(),
                               orders->GetSlots()[2]->IsAvailable(), orders->GetSlots()[3]->IsAvailable()};
  // Being open and having an order are separate: the second slot is open although there was one
  // order to hand out.
  EXPECT_EQ(open, (std::vector<bool>{true, true, false, false}));
  // Both win controllers are present because the record has both orders and a bottle to fill.
  EXPECT_NE(scope->TryResolve<LevelWinWhenAllCompletedOrdersController>(), nullptr);
  EXPECT_NE(scope->TryResolve<LevelWinWhenAllCompletedBigBottlesController>(), nullptr);
  EXPECT_EQ(scope->Resolve<BottleNeedFillConfigs>()->size(), 1u);
  EXPECT_NE(scope->TryResolve<BottlesMovesController>(), nullptr);
  EXPECT_NE(scope->TryResolve<TasksGroupService>(), nullptr);
}

TEST_F(LevelAssemblyTest, MechanicEntriesBuildTheirModels) {
  LevelConfig config = NeedFillLevel();
  config.BottlesPacket = {{0, 2}};
  // The fields are bottle index, amount to unlock and colour, so this freezes bottle 2 until an
  // amount of 3 for colour 1 is reached.
  config.BottlesFrozen = {{2, 3, 1}};
  // Bottle 1 is also in the need-fill list. An index may appear in several mechanic lists, but not
  // twice within the same one.
  config.BottlesAds = {{1}};
  const auto scope = Assemble(config);
  const auto packet = scope->Resolve<BottlePacketModelDictionary>()->TryGetValue(0);
  ASSERT_NE(packet, nullptr);
  EXPECT_EQ(packet->AmountToUnlock(), 2);
  const auto frozen = scope->Resolve<BottleFrozenModelDictionary>()->TryGetValue(2);
  ASSERT_NE(frozen, nullptr);
  EXPECT_EQ(frozen->ColorId(), 1);
  EXPECT_EQ(frozen->AmountToUnlock(), 3);
  EXPECT_TRUE(scope->Resolve<BottleAdsModelDictionary>()->ContainsKey(1));
}

TEST_F(LevelAssemblyTest, NoMechanicsRegistersNoMechanicClasses) {
  const auto scope = Assemble(NeedFillLevel(), 3);
  EXPECT_EQ(scope->name(), "Level Scope 3");
  // Orders are treated differently from the other mechanics: without them the model itself is
  // absent, so code that uses it has to cope with a null result.
  EXPECT_EQ(scope->TryResolve<BottleOrdersModel>(), nullptr);
  EXPECT_EQ(scope->TryResolve<LevelWinWhenAllCompletedOrdersController>(), nullptr);
  EXPECT_NE(scope->TryResolve<LevelWinWhenAllCompletedBigBottlesController>(), nullptr);
  EXPECT_TRUE(scope->Resolve<BottlePacketModelDictionary>()->Empty());
  EXPECT_TRUE(scope->Resolve<BottleFrozenModelDictionary>()->Empty());
  EXPECT_TRUE(scope->Resolve<BottleAdsModelDictionary>()->Empty());
}

TEST_F(LevelAssemblyTest, OrderLevelWithoutNeedFillHasNoNeedFillWin) {
  LevelConfig config = NeedFillLevel();
  // Dropping the need-fill entry leaves the level without its goal, so the orders below are needed
  // to keep the record acceptable.
  config.BottlesNeedFill.clear();
  config.Orders.ColorOrders = {2, 1};
  const auto scope = Assemble(config);
  EXPECT_EQ(scope->TryResolve<LevelWinWhenAllCompletedBigBottlesController>(), nullptr);
  // The configs are missing while the model dictionary is present and empty, so code has to look
  // up the first as optional and may require the second.
  EXPECT_EQ(scope->TryResolve<BottleNeedFillConfigs>(), nullptr);
  EXPECT_TRUE(scope->Resolve<BottleNeedFillModelDictionary>()->Empty());
  EXPECT_NE(scope->TryResolve<LevelWinWhenAllCompletedOrdersController>(), nullptr);
}

// A level that is not an UlvenardeLevel, with just enough behind it to satisfy the interface.
class OtherLevel final : public level::ILevel {
 public:
  [[nodiscard]] std::string Guid() const override { return "other"; }
  // The win and lose conditions share one list, which does no harm here because the test adds
  // none.
  level::EndConditions& LoseLevelEndConditions() override { return conditions_; }
  level::EndConditions& WinLevelEndConditions() override { return conditions_; }
  [[nodiscard]] analytics::GameType GameType() const override { return analytics::GameType::Main; }
  [[nodiscard]] analytics::GameSubType GameSubType() const override { return analytics::GameSubType::Orders; }

 private:
  level::EndConditions conditions_;
};

TEST_F(LevelAssemblyTest, OtherKindOfLevelLeavesScopeEmpty) {
  progression_->SetCurrentLevel(std::make_shared<OtherLevel>());
  progression_->SetLevelNumber(4);
  // The scope is still created for an unknown kind of level; it just has no puzzle services, and
  // nothing is thrown.
  const auto scope = CreateLevelScope(*gameplay_);
  EXPECT_EQ(scope->TryResolve<BottleModelDictionary>(), nullptr);
  EXPECT_EQ(scope->TryResolve<BottlesMovesController>(), nullptr);
}

// One way to spoil a sound record, with the text that the refusal must contain. The text is
// searched for as a part of the message, so a case may give just the beginning of it.
struct BrokenRecord {
  std::string name;
  std::function<void(LevelConfig&)> breakIt;
  std::string problem;
};

TEST_F(LevelAssemblyTest, BrokenRecordsAreRefusedAsAWhole) {
  // Each case changes the base record as little as possible, so that the expected message can be
  // traced to that change. With three bottles the valid indexes are 0 to 2, which makes 3 the
  // first one out of range.
  const std::vector<BrokenRecord> cases{
      {"NeedFillIndexOutOfRange", [](LevelConfig& c) { c.BottlesNeedFill = {{3}}; },
       "BottlesNeedFill[0].EntityIndex 3 names no bottle (Bottles has 3)"},
      {"NegativeIndex",
       [](LevelConfig& c) {
         c.BottlesHiddenColors = {{-1, 1}};
       },
       "BottlesHiddenColors[0].EntityIndex -1 names no bottle"},
      {"PacketIndex",
       [](LevelConfig& c) {
         c.BottlesPacket = {{9, 1}};
       },
       "BottlesPacket[0].EntityIndex 9"},
      {"FrozenIndex",
       [](LevelConfig& c) {
         c.BottlesFrozen = {{5, 1, 1}};
       },
       "BottlesFrozen[0].EntityIndex 5"},
      {"AdsIndex",
       [](LevelConfig& c) {
         // The first entry is valid and the second is not, so the number in brackets has to be the
         // entry's place in its list, here 1.
         c.BottlesAds = {{0}, {3}};
       },
       "BottlesAds[1].EntityIndex 3"},
      {"RepeatedIndex",
       [](LevelConfig& c) {
         // The second mention is the one reported, even though its amount differs from the first.
         c.BottlesPacket = {{0, 1}, {0, 2}};
       },
       "BottlesPacket[1].EntityIndex 0 is listed twice"},
      {"ZeroCapacity", [](LevelConfig& c) { c.Bottles[1].Capacity = 0; }, "Bottles[1].Capacity 0 is below 1"},
      {"TooManyColours",
       [](LevelConfig& c) {
         // Four colours against a capacity of 3: one more than fits, with colour ids that are
         // valid in themselves.
         c.Bottles[2].StartColorsId = {1, 1, 1, 1};
       },
       "Bottles[2].StartColorsId holds 4 colours for capacity 3"},
      {"NegativeColour",
       [](LevelConfig& c) {
         c.Bottles[0].StartColorsId = {1, -1};
       },
       "Bottles[0].StartColorsId holds colour id -1"},
      {"NegativeOrderColour", [](LevelConfig& c) { c.Orders.ColorOrders = {-1}; },
       "Orders.ColorOrders holds colour id -1"},
      {"NegativeHiddenAmount",
       [](LevelConfig& c) {
         c.BottlesHiddenColors = {{0, -2}};
       },
       "BottlesHiddenColors[0].Amount -2 is negative"},
      {"NoWayToWin", [](LevelConfig& c) { c.BottlesNeedFill.clear(); }, "BottlesNeedFill is empty"},
      {"NoBottles",
       [](LevelConfig& c) {
         c.Bottles.clear();
         // The need-fill entry is removed as well, because it names bottle 1, which no longer
         // exists.
         c.BottlesNeedFill.clear();
       },
       "Bottles is empty"},
      {"TooManyBottles", [](LevelConfig& c) { c.Bottles.resize(10000, c.Bottles[0]); },
       "Bottles holds 10000 bottles, more than 64"},
      {"HugeCapacity", [](LevelConfig& c) { c.Bottles[1].Capacity = 2147483647; },
       "Bottles[1].Capacity 2147483647 is above 64"},
      {"FarPosition", [](LevelConfig& c) { c.Bottles[0].Position.x = 1e30f; }, "Bottles[0].Position"},
      {"NanPosition", [](LevelConfig& c) { c.Bottles[2].Position.y = std::nanf(""); }, "Bottles[2].Position"},
      {"NegativeFrozenAmount",
       [](LevelConfig& c) {
         c.BottlesFrozen = {{0, -5, 1}};
       },
       "BottlesFrozen[0].AmountToUnlock -5 is negative"},
      {"HugePacketAmount",
       [](LevelConfig& c) {
         // The largest int: an amount like this must be stopped before arithmetic on it can
         // overflow.
         c.BottlesPacket = {{1, 2147483647}};
       },
       "BottlesPacket[0].AmountToUnlock 2147483647 is above 64"},
      {"HugeHiddenAmount",
       [](LevelConfig& c) {
         // One above the limit of 64. The limit does not depend on how many layers the bottle has,
         // which is why 5 on a bottle with three layers passes.
         c.BottlesHiddenColors = {{0, 65}};
       },
       "BottlesHiddenColors[0].Amount 65 is above 64"},
      {"TooManyOrders", [](LevelConfig& c) { c.Orders.ColorOrders.assign(256, 1); },
       "Orders.ColorOrders holds 256 orders, more than 255"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh record each time, so one case's damage cannot carry over into the next.
    LevelConfig config = NeedFillLevel();
    c.breakIt(config);
    // Cleared per case, so that the count of one error below belongs to this refusal alone.
    log_.Clear();
    try {
      Assemble(config);
      // Reached just when no exception was thrown. An exception of another type is not caught here
      // and fails the test by itself.
      ADD_FAILURE() << "built a scope";
    } catch (const level::InvalidLevelConfigError& error) {
      EXPECT_NE(std::string(error.what()).find(c.problem), std::string::npos) << error.what();
    }
    // One refusal writes one error entry, and the same problem text appears both there and in the
    // exception.
    ASSERT_EQ(log_.Messages(engine::LogType::Error).size(), 1u);
    EXPECT_NE(log_.Messages(engine::LogType::Error)[0].find(c.problem), std::string::npos);
  }
  // The level progression still holds a broken record; the gameplay scope
  // goes on working for the next level.
  const auto scope = Assemble(NeedFillLevel(), 13);
  EXPECT_EQ(scope->name(), "Level Scope 13");
}

TEST_F(LevelAssemblyTest, SoundRecordHasNoProblems) {
  LevelConfig config = NeedFillLevel();
  config.BottlesHiddenColors = {{0, 5}};
  config.Orders.ColorOrders = {3};
  // Asks the validator directly, without building a scope, so a failure here points at the rules
  // and not at the assembly.
  EXPECT_TRUE(level::FindLevelConfigProblems(config).empty());
}

// A small need-fill level solved headless through taps on the models.
TEST_F(LevelAssemblyTest, HeadlessPlaythroughWinsOnce) {
  LevelConfig config;
  // The last colour in a list is the top layer. Bottle 0 therefore shows 2 on top and bottle 1
  // shows 1; bottle 2, with capacity 3, is the one to fill.
  config.Bottles = {LevelBottleConfig{{}, 0, 4, {1, 2, 1, 2}}, LevelBottleConfig{{}, 0, 4, {2, 1}},
                    LevelBottleConfig{{}, 0, 3, {}}, LevelBottleConfig{{}, 0, 4, {1}}};
  config.BottlesNeedFill = {{2}};
  const auto scope = Assemble(config);
  auto level = std::dynamic_pointer_cast<level::UlvenardeLevel>(progression_->CurrentLevel());
  auto figures = std::make_shared<level::LevelCompleteTargetBottlesWinCondition>();
  figures->SetGoal(std::make_shared<level::Goal>("figures", 4));
  // The condition is added to the level after assembly but before the first tap, so it is in place
  // for every pour.
  level->WinLevelEndConditions().push_back(figures);

  auto moves = scope->Resolve<BottlesMovesController>();
  auto bottles = scope->Resolve<BottleModelDictionary>();
  // A pour takes two taps: the first selects the source and the second, on another bottle, pours
  // into it.
  const auto tap = [&](int index) { moves->TrySelect(*bottles->TryGetValue(index)); };
  // Pour by pour: 0 to 2 moves a 2; 1 to 0 puts a 1 on a 1; 1 to 2 adds the second 2; 0 to 3 moves
  // two 1s together and uncovers the last 2; 0 to 2 fills bottle 2 with three 2s.
  const std::vector<std::pair<int, int>> solution{{0, 2}, {1, 0}, {1, 2}, {0, 3}, {0, 2}};
  for (const auto& [from, to] : solution) {
    tap(from);
    tap(to);
    loop_.StepFrame(kFrame);
  }
  EXPECT_TRUE(bottles->TryGetValue(2)->IsCompleted());
  EXPECT_TRUE(figures->IsConditionMet());
  EXPECT_EQ(stats_->moves, 5);
  // Three of the five pours go into bottle 2, and three progress reports are expected.
  EXPECT_EQ(stats_->goal_progress, (std::vector<std::string>{"figures", "figures", "figures"}));
  ASSERT_TRUE(loop_.StepUntil([&] { return wins_ > 0; }, 120, kFrame));
  // Two more seconds of frames give a repeated win the time to show itself.
  loop_.StepFrames(120, kFrame);
  EXPECT_EQ(wins_, 1);
}

TEST_F(LevelAssemblyTest, EndingTheScopeBeforeTheDelayCancelsTheWin) {
  LevelConfig config;
  // One pour is enough: bottle 1 has room for exactly one more layer and already holds the same
  // colour.
  config.Bottles = {LevelBottleConfig{{}, 0, 2, {1}}, LevelBottleConfig{{}, 0, 2, {1}}};
  config.BottlesNeedFill = {{1}};
  const auto scope = Assemble(config);
  auto moves = scope->Resolve<BottlesMovesController>();
  auto bottles = scope->Resolve<BottleModelDictionary>();
  moves->TrySelect(*bottles->TryGetValue(0));
  moves->TrySelect(*bottles->TryGetValue(1));
  ASSERT_TRUE(bottles->TryGetValue(1)->IsCompleted());
  // Five frames are about 0.08 s, so the scope ends after the bottle is complete but before the
  // delayed win is due.
  loop_.StepFrames(5, kFrame);
  scope->Dispose();
  // Two seconds are stepped after the disposal, so a win that was still scheduled would be
  // counted.
  loop_.StepFrames(120, kFrame);
  EXPECT_EQ(wins_, 0);
}

}  // namespace
}  // namespace puzzle

/*
 * Drives the two win controllers from a completed bottle or completed orders through to the
 * WinTrigger, on simulated frames. The fixture sets up a level with one figures goal and one
 * orders goal, plus the bottles and task queues the controllers share with the tests, and notes
 * the game time whenever the trigger fires. A win condition is met at once, but the trigger is
 * held back until the queues are idle, and for bottles a pause follows. Tests therefore step the
 * loop before looking at fired_at_.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/async/completion_source.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "level/api/ulvenarde_level.h"
#include "puzzle/controllers/level_win_when_all_completed_big_bottles_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_orders_controller.h"
#include "puzzle/doubles/fake_level_progression.h"
#include "puzzle/doubles/recording_stats_tracker.h"
#include "puzzle/model/bottle_notation.h"
#include "puzzle/model/i_order_presenter.h"

namespace puzzle {
namespace {

// Seconds per frame; the 0.5 s win pause spans about five of these.
constexpr double kFrame = 0.1;

class WinControllerTest : public ::testing::Test {
 protected:
  WinControllerTest() {
    trigger_->Fired.Listen([this] { fired_at_.push_back(loop_.time().time()); });
    auto level = std::make_shared<level::UlvenardeLevel>(Game::Configs::LevelConfig{});
    figures_ = std::make_shared<level::LevelCompleteTargetBottlesWinCondition>();
    // The goal name is what the stats tracker receives, so the tests look for "figures" and
    // "orders" in goal_progress.
    figures_->SetGoal(std::make_shared<level::Goal>("figures", 3));
    orders_ = std::make_shared<level::LevelCompleteAllOrdersWinCondition>();
    orders_->SetGoal(std::make_shared<level::Goal>("orders", 1));
    // Both conditions sit in the same level so that a test can show its controller meets its own
    // condition and leaves the other unmet.
    level->WinLevelEndConditions() = {figures_, orders_};
    progression_->SetCurrentLevel(level);
  }

  // The dictionary shares ownership, so the returned reference stays valid while the bottle
  // remains in it. The index serves as both the model's index and its key.
  BottleModel& AddBottle(int index, int capacity, const std::string& layers) {
    auto bottle = std::shared_ptr<BottleModel>(testing::MakeBottle(index, capacity, layers).release());
    bottles_->Add(index, bottle);
    return *bottle;
  }
  // A failed ASSERT here returns from this helper only; the calling test carries on with its next
  // line.
  static void Pour(BottleModel& from, BottleModel& to) {
    std::int32_t moved = 0;
    std::int32_t color = 0;
    ASSERT_TRUE(from.TryMoveColorsTo(to, moved, color));
  }
  // A running step on a bottle queue, as a presenter would queue for a pour.
  void Animate(int bottle, engine::TaskCompletionSource<>& release) {
    // The source is captured by reference, so the caller must keep it alive for as long as the
    // step may run.
    tasks_->GetOrCreateSequence<BottleTasksGroup>(bottle, true)->Enqueue([&release] { return release.GetTask(); });
  }
  // Bottles should be added before this call, because Start runs here and a bottle that arrives
  // later gives no goal progress when it pours.
  std::unique_ptr<LevelWinWhenAllCompletedBigBottlesController> MakeNeedFill(std::vector<int> need_fill) {
    auto configs = std::make_shared<BottleNeedFillConfigs>();
    for (int index : need_fill) configs->push_back({index});
    auto controller = std::make_unique<LevelWinWhenAllCompletedBigBottlesController>(configs, bottles_, trigger_,
                                                                                     tasks_, progression_, stats_);
    controller->Start();
    return controller;
  }
  double Now() { return loop_.time().time(); }

  // Declared first, so it is destroyed last and outlives the queues, the trigger and the models
  // below.
  engine::PlayerLoop loop_;
  engine::LogCapture log_;
  std::shared_ptr<BottleModelDictionary> bottles_ = std::make_shared<BottleModelDictionary>();
  std::shared_ptr<app::WinTrigger> trigger_ = std::make_shared<app::WinTrigger>();
  std::shared_ptr<TasksGroupService> tasks_ = std::make_shared<TasksGroupService>();
  std::shared_ptr<testing::FakeLevelProgression> progression_ = std::make_shared<testing::FakeLevelProgression>();
  std::shared_ptr<testing::RecordingStatsTracker> stats_ = std::make_shared<testing::RecordingStatsTracker>();
  std::shared_ptr<level::LevelCompleteTargetBottlesWinCondition> figures_;
  std::shared_ptr<level::LevelCompleteAllOrdersWinCondition> orders_;
  std::vector<double> fired_at_;
};

TEST_F(WinControllerTest, NeedFillFiresHalfSecondAfterLastQueueIdle) {
  auto& source = AddBottle(0, 4, "1 1");
  auto& target = AddBottle(1, 4, "1 1");
  auto controller = MakeNeedFill({1});
  engine::TaskCompletionSource<> pour;
  engine::TaskCompletionSource<> fill;
  Animate(0, pour);
  Animate(1, fill);
  // Bottle 1 goes from two to four layers of one colour in a capacity of 4, which completes it.
  // The condition and the log line follow inside this call, before any frame runs.
  Pour(source, target);
  EXPECT_TRUE(figures_->IsConditionMet());
  EXPECT_FALSE(orders_->IsConditionMet());
  EXPECT_TRUE(log_.Contains("All Done Bottles"));
  loop_.StepFrames(3, kFrame);
  pour.TrySetResult();
  // Queue 0 is idle now but queue 1 is still busy, so the win must keep waiting; the time is
  // measured from the last queue to finish.
  loop_.StepFrames(2, kFrame);
  fill.TrySetResult();
  const double idle_at = Now();
  ASSERT_TRUE(loop_.StepUntil([&] { return !fired_at_.empty(); }, 100, kFrame));
  ASSERT_EQ(fired_at_.size(), 1u);
  // First check after idle is the next frame; then 0.5 s of game time.
  EXPECT_NEAR(fired_at_[0] - idle_at, kFrame + LevelWinWhenAllCompletedBigBottlesController::kWinPause, 1e-9);
  // Two more seconds of game time show that the trigger does not fire again.
  loop_.StepFrames(20, kFrame);
  EXPECT_EQ(fired_at_.size(), 1u);
}

TEST_F(WinControllerTest, NeedFillPauseIsScaledTime) {
  auto& source = AddBottle(0, 2, "1");
  auto& target = AddBottle(1, 2, "1");
  auto controller = MakeNeedFill({1});
  // Frames still advance at scale 0 but game time stands still, so 30 frames bring the pause no
  // closer to its end.
  loop_.time().set_time_scale(0);
  Pour(source, target);
  loop_.StepFrames(30, kFrame);
  EXPECT_TRUE(fired_at_.empty());
  loop_.time().set_time_scale(1);
  EXPECT_TRUE(loop_.StepUntil([&] { return !fired_at_.empty(); }, 20, kFrame));
}

TEST_F(WinControllerTest, NeedFillDoesNotFireWhenScopeEndsDuringWait) {
  auto& source = AddBottle(0, 2, "1");
  auto& target = AddBottle(1, 2, "1");
  auto controller = MakeNeedFill({1});
  Pour(source, target);
  // With no queue running the pause starts straight away, and 0.2 s in it is still short of 0.5 s
  // when the controller is disposed.
  loop_.StepFrames(2, kFrame);
  controller->Dispose();
  loop_.StepFrames(20, kFrame);
  EXPECT_TRUE(fired_at_.empty());
}

// Both need-fill bottles get completed, yet the decision is logged once and the trigger fires
// once.
TEST_F(WinControllerTest, SecondCompletionChangesNothing) {
  auto& a = AddBottle(0, 2, "1");
  auto& b = AddBottle(1, 2, "1");
  auto& c = AddBottle(2, 2, "2");
  auto& d = AddBottle(3, 2, "2");
  auto controller = MakeNeedFill({1, 3});
  Pour(a, b);
  Pour(c, d);
  int decisions = 0;
  for (const auto& line : log_.Messages())
    if (line == "All Done Bottles") ++decisions;
  EXPECT_EQ(decisions, 1);
  EXPECT_TRUE(d.IsCompleted());
  ASSERT_TRUE(loop_.StepUntil([&] { return !fired_at_.empty(); }, 20, kFrame));
  loop_.StepFrames(20, kFrame);
  EXPECT_EQ(fired_at_.size(), 1u);
}

// Bottle 1 is completed but only bottle 2 is listed as need-fill, so neither the condition nor the
// trigger may react.
TEST_F(WinControllerTest, CompletionOfOtherBottleIsIgnored) {
  auto& a = AddBottle(0, 2, "1");
  auto& b = AddBottle(1, 2, "1");
  AddBottle(2, 4, "");
  auto controller = MakeNeedFill({2});
  Pour(a, b);
  loop_.StepFrames(20, kFrame);
  EXPECT_TRUE(fired_at_.empty());
  EXPECT_FALSE(figures_->IsConditionMet());
}

TEST_F(WinControllerTest, GoalProgressCountsPoursIntoNeedFillBottle) {
  auto& three = AddBottle(0, 4, "1 1 1");
  auto& target = AddBottle(1, 4, "");
  auto& one = AddBottle(2, 4, "1");
  auto& elsewhere = AddBottle(3, 4, "");
  auto controller = MakeNeedFill({1});
  Pour(three, target);  // three layers count one step
  // Goes into a bottle that is not on the need-fill list, so it adds no entry; the first and third
  // pours account for the two expected ones.
  Pour(one, elsewhere);
  Pour(elsewhere, target);
  EXPECT_EQ(stats_->goal_progress, (std::vector<std::string>{"figures", "figures"}));
}

// Progress relies on the pouring bottle being present at Start, while the win relies on the
// need-fill bottle, which was. One pour therefore gives no progress entry but still leads to the
// trigger.
TEST_F(WinControllerTest, BottleAddedLaterGivesNoProgressButCompletionStillWins) {
  auto& target = AddBottle(0, 2, "3");
  auto controller = MakeNeedFill({0});
  auto& flask = AddBottle(1, 2, "3");
  Pour(flask, target);
  EXPECT_TRUE(stats_->goal_progress.empty());
  EXPECT_TRUE(target.IsCompleted());
  EXPECT_TRUE(loop_.StepUntil([&] { return !fired_at_.empty(); }, 20, kFrame));
}

// Reports a placement as finished inside the call, so the order slots never wait for an animation.
class RecordingOrderPresenter : public IOrderPresenter {
 public:
  void Place(std::int32_t, bool, std::function<void()> placed) override { placed(); }
  void Done(std::int32_t, BottleModel&) override {}
};

TEST_F(WinControllerTest, OrdersFireOnFirstCheckAfterIdleWithoutPause) {
  auto source = std::make_shared<BottleOrdersSourceModel>(std::vector<std::int32_t>{5});
  BottleOrdersModel::Slots slots;
  for (int i = 0; i < 4; ++i)
    slots[static_cast<std::size_t>(i)] = std::make_shared<BottleOrderSlotModel>(i, source, i < 2);
  auto orders = std::make_shared<BottleOrdersModel>(source, slots);
  LevelWinWhenAllCompletedOrdersController controller(orders, trigger_, tasks_, progression_, stats_);
  controller.Start();
  RecordingOrderPresenter presenter;
  auto& bottle = AddBottle(0, 1, "5");
  slots[0]->OrderDone(bottle, presenter);
  EXPECT_EQ(stats_->goal_progress, std::vector<std::string>{"orders"});

  engine::TaskCompletionSource<> delivery;
  // Stands for a delivery still in progress; while it runs the trigger has to wait, even though
  // all orders are complete.
  tasks_->GetOrCreateSequence<OrderTasksGroup>(0, true)->Enqueue([&] { return delivery.GetTask(); });
  // The source was given a single order, so moving slot 0 on leaves none and IsAllOrdersCompleted
  // becomes true.
  slots[0]->NextOrder(presenter);
  ASSERT_TRUE(orders->IsAllOrdersCompleted());
  orders->AllOrdersCompleted();
  EXPECT_TRUE(orders_->IsConditionMet());
  EXPECT_FALSE(figures_->IsConditionMet());
  loop_.StepFrames(3, kFrame);
  EXPECT_TRUE(fired_at_.empty());
  delivery.TrySetResult();
  const double idle_at = Now();
  // A single frame is enough: unlike the bottle win, there is no 0.5 s pause after the idle check.
  loop_.StepFrame(kFrame);
  ASSERT_EQ(fired_at_.size(), 1u);
  EXPECT_NEAR(fired_at_[0] - idle_at, kFrame, 1e-9);
}

TEST_F(WinControllerTest, OrdersWinCancelledWhenScopeEnds) {
  auto source = std::make_shared<BottleOrdersSourceModel>(std::vector<std::int32_t>{});
  BottleOrdersModel::Slots slots;
  for (int i = 0; i < 4; ++i)
    slots[static_cast<std::size_t>(i)] = std::make_shared<BottleOrderSlotModel>(i, source, i < 2);
  auto orders = std::make_shared<BottleOrdersModel>(source, slots);
  auto controller =
      std::make_unique<LevelWinWhenAllCompletedOrdersController>(orders, trigger_, tasks_, progression_, stats_);
  controller->Start();
  engine::TaskCompletionSource<> delivery;
  tasks_->GetOrCreateSequence<OrderTasksGroup>(0, true)->Enqueue([&] { return delivery.GetTask(); });
  orders->AllOrdersCompleted();
  // The controller is destroyed while its wait is pending, so the queue going idle afterwards must
  // not reach the trigger.
  controller.reset();
  delivery.TrySetResult();
  loop_.StepFrames(5, kFrame);
  EXPECT_TRUE(fired_at_.empty());
}

}  // namespace
}  // namespace puzzle

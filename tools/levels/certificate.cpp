/*
 * Replays pours as pairs of taps on the game's bottle models and reports whether they win. The
 * models are built from the level record, then the locking subscriptions and the goal's win
 * controller are attached, and only then do the pours run. Taps, locks and order slots act on the
 * same models, so each pour meets what the earlier ones left. The sort goal is judged from the
 * final models; the other two wait for the win trigger and also check which pour decided the win.
 */
#include "levels/certificate.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/win_trigger.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "level/api/i_level_progression.h"
#include "level/api/ulvenarde_level.h"
#include "level/level_progression.h"
#include "levels/replay_locks.h"
#include "levels/replay_orders.h"
#include "puzzle/controllers/bottles_moves_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_big_bottles_controller.h"
#include "puzzle/controllers/level_win_when_all_completed_orders_controller.h"
#include "puzzle/controllers/tasks_group_service.h"
#include "puzzle/model/model_dictionaries.h"

namespace levels {
namespace {

// The moves controller reports a pour through IncreaseNumberOfMoves, and this count is how the
// replay learns whether two taps were taken as a pour. Goal progress has no bearing on that and is
// dropped.
class CountingStats final : public analytics::IGameplayStatsTracker {
 public:
  void IncreaseNumberOfMoves() override { ++moves; }
  void IncreaseGoalProgress(const std::string&) override {}
  int moves = 0;
};

// The models as the level assembly builds them.
std::shared_ptr<puzzle::BottleModelDictionary> BuildBottles(const Game::Configs::LevelConfig& level) {
  auto bottles = std::make_shared<puzzle::BottleModelDictionary>();
  for (std::size_t i = 0; i < level.Bottles.size(); ++i) {
    const auto& entry = level.Bottles[i];
    const auto index = static_cast<std::int32_t>(i);
    // The key is the bottle's place in level.Bottles, which is also the number that moves and the
    // EntityIndex of the other lists use.
    bottles->Add(index, std::make_shared<puzzle::BottleModel>(index, entry.Capacity, entry.Position, entry.ViewId,
                                                              entry.StartColorsId));
  }
  for (const auto& entry : level.BottlesNeedFill)
    bottles->TryGetValue(entry.EntityIndex)->BlockerForPop().BlockBy("NEED_FILL");
  for (const auto& entry : level.BottlesHiddenColors) {
    auto& colors = bottles->TryGetValue(entry.EntityIndex)->Colors();
    // Clamped at both ends: with 4 layers, an Amount of 6 hides 4 and an Amount of -1 hides none.
    // Hiding starts at index 0.
    const auto hidden = std::min(colors.size(), static_cast<std::size_t>(std::max(entry.Amount, 0)));
    for (std::size_t i = 0; i < hidden; ++i) colors[i].IsHidden = true;
  }
  return bottles;
}

using OnBottle = std::function<void(puzzle::BottleModel&)>;

// Pours are counted from 1 in messages: index 0 from bottle 2 to 5 gives "pour 1 (2 -> 5)".
std::string Describe(std::size_t index, Move move) {
  return "pour " + std::to_string(index + 1) + " (" + std::to_string(move.from) + " -> " + std::to_string(move.to) +
         ")";
}

// Frames allowed for the animations of one pour to play out.
constexpr int kSettleFrames = 2400;
// With the frame limit above, one wait covers at most 2400 / 60 = 40 seconds of loop time, stepped
// by hand and not waited for in real time.
constexpr double kFrame = 1.0 / 60.0;

}  // namespace

Certificate ReplayInGame(const Game::Configs::LevelConfig& level, Goal goal, std::span<const Move> moves) {
  // The controllers log every tap; a replay keeps quiet.
  engine::LogCapture quiet;
  engine::PlayerLoop loop;
  auto bottles = BuildBottles(level);
  const auto count = static_cast<int>(level.Bottles.size());
  // Bottles flown to an order leave the dictionary; every subscription to
  // them below must end before they go.
  std::vector<std::shared_ptr<puzzle::BottleModel>> board;
  // These extra references keep a bottle's model alive after the dictionary drops it. Locals are
  // destroyed in reverse order, so declaring the list before the subscriptions makes it outlast
  // them.
  for (const auto& [index, bottle] : *bottles) board.push_back(bottle);

  // The pour being replayed, and the first one that decided the win.
  std::size_t poured = 0;
  // The value moves.size() means that no pour has decided the win yet; taking the minimum keeps
  // the first one that does.
  std::size_t decidedAt = moves.size();
  const auto decide = [&] { decidedAt = std::min(decidedAt, poured); };
  // The bottle presenter locks a bottle once it reports its completion.
  std::vector<engine::Subscription> locks;
  for (const auto& [index, bottle] : *bottles)
    locks.emplace_back(bottle->OnFullColorCompleted, OnBottle([](puzzle::BottleModel& completed) {
                         // Both directions are blocked, so a completed bottle can neither take
                         // another layer nor give one away.
                         completed.BlockerForPush().BlockBy("COMPLETED_BOTTLE");
                         completed.BlockerForPop().BlockBy("COMPLETED_BOTTLE");
                       }));
  // Set up before the first tap and held as a local, so it lasts through the whole replay although
  // nothing below calls it.
  const ReplayLocks mechanics(level, *bottles);

  auto stats = std::make_shared<CountingStats>();
  auto tasks = std::make_shared<puzzle::TasksGroupService>();
  auto winTrigger = std::make_shared<app::WinTrigger>();
  auto progression = std::make_shared<level::LevelProgression>(std::make_shared<level::UlvenardeLevel>(level));
  bool won = false;
  engine::Subscription onWin(winTrigger->Fired, std::function<void()>([&won] { won = true; }));
  std::shared_ptr<puzzle::LevelWinController> winController;
  std::unique_ptr<ReplayOrders> orders;
  engine::Subscription onAllOrders;
  // The sort goal sets up neither branch, so winController and orders stay null for it and must be
  // tested before use.
  if (goal == Goal::FillNeedFill) {
    auto controller = std::make_shared<puzzle::LevelWinWhenAllCompletedBigBottlesController>(
        std::make_shared<puzzle::BottleNeedFillConfigs>(level.BottlesNeedFill), bottles, winTrigger, tasks, progression,
        stats);
    controller->Start();
    winController = std::move(controller);
    for (const auto& entry : level.BottlesNeedFill)
      locks.emplace_back(bottles->TryGetValue(entry.EntityIndex)->OnFullColorCompleted,
                         OnBottle([&](puzzle::BottleModel&) { decide(); }));
  } else if (goal == Goal::ServeOrders) {
    // The orders come first because the win controller is built on their model.
    orders = std::make_unique<ReplayOrders>(level.Orders.ColorOrders, bottles, tasks, loop);
    auto controller = std::make_shared<puzzle::LevelWinWhenAllCompletedOrdersController>(orders->Model(), winTrigger,
                                                                                         tasks, progression, stats);
    controller->Start();
    winController = std::move(controller);
    onAllOrders = engine::Subscription(orders->Model()->OnAllOrdersCompleted, std::function<void()>(decide));
  }

  puzzle::BottlesMovesController controller(stats);
  Certificate certificate;
  // Every failure leaves through here, so the win controller is disposed of while the models and
  // services it was given still exist. The certificate's won stays false.
  const auto fail = [&](std::string failure) {
    certificate.failure = std::move(failure);
    if (winController) winController->Dispose();
    return certificate;
  };
  for (; poured < moves.size(); ++poured) {
    const Move move = moves[poured];
    if (move.from < 0 || move.from >= count || move.to < 0 || move.to >= count)
      return fail(Describe(poured, move) + " names no bottle");
    const auto from = bottles->TryGetValue(move.from);
    const auto to = bottles->TryGetValue(move.to);
    // An index can be in range and still have no bottle, once an order has taken it.
    if (!from || !to) return fail(Describe(poured, move) + " names a bottle that has left the board");
    const int before = stats->moves;
    controller.TrySelect(*from);
    controller.TrySelect(*to);
    // The first tap selects the source and the second asks for the pour. Neither result is read;
    // the pour counts as taken only if the move count rose by exactly one.
    if (stats->moves != before + 1) {
      controller.ClearSelection(true);
      return fail(Describe(poured, move) + " is refused by the game");
    }
    if (orders) {
      // Deliveries and refills play out before the next pour; then the tick
      // visits every slot once more.
      if (!loop.StepUntil([&] { return orders->IsSettled(); }, kSettleFrames, kFrame))
        return fail("the orders did not settle after " + Describe(poured, move));
      loop.StepFrames(static_cast<int>(puzzle::BottleOrdersModel::kSlotCount), kFrame);
    }
  }

  // This goal has no win trigger to wait for. No orders were set up either, so no bottle has left
  // and each index still finds its model.
  if (goal == Goal::SortAll) {
    for (int i = 0; i < count; ++i) {
      const auto& bottle = *bottles->TryGetValue(i);
      // One colour alone is not enough: 3 layers of one colour in a bottle of 4 fail, since the
      // bottle must be full or empty.
      if (!bottle.IsEmpty() && !(bottle.IsFull() && bottle.IsFullAndAllSingleColor()))
        return fail("bottle " + std::to_string(i) + " is not sorted at the end");
    }
    certificate.won = true;
    return certificate;
  }
  // With 12 pours, a win decided at index 11 passes (12 < 12 is false) and one at index 9 fails
  // (10 < 12). An undecided win keeps 12, passes here and is left to the trigger check below.
  if (decidedAt + 1 < moves.size())
    return fail("the level is won by " + Describe(decidedAt, moves[decidedAt]) + ", before the last pour");
  // The need-fill win fires half a second after the animation queues are
  // idle, the orders win as soon as they are.
  loop.StepUntil([&won] { return won; }, kSettleFrames, kFrame);
  // Covers both pours that never reach the goal and a trigger that stays silent for the whole
  // wait.
  if (!won) return fail("the game's win trigger did not fire");
  // The trigger alone does not show that each order got its bottle, so the departures are counted
  // against the orders.
  if (orders && orders->Delivered() != static_cast<int>(level.Orders.ColorOrders.size()))
    return fail(std::to_string(orders->Delivered()) + " bottles left the board for " +
                std::to_string(level.Orders.ColorOrders.size()) + " orders");
  winController->Dispose();
  certificate.won = true;
  return certificate;
}

}  // namespace levels

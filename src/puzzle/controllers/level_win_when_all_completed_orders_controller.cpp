/*
 * Turns order events into goal progress and finally into the win. Start subscribes to each order
 * slot and to the orders model; a completed order raises progress, and the model's final event
 * completes the win conditions and starts the wait for the trigger. Nothing is counted here, as
 * the model alone decides when all orders are done.
 */
#include "puzzle/controllers/level_win_when_all_completed_orders_controller.h"

namespace puzzle {

LevelWinWhenAllCompletedOrdersController::LevelWinWhenAllCompletedOrdersController(
    std::shared_ptr<BottleOrdersModel> bottleOrdersModel, std::shared_ptr<app::WinTrigger> winTrigger,
    std::shared_ptr<TasksGroupService> tasksGroupService, std::shared_ptr<level::ILevelProgression> levelProgression,
    std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker)
    : LevelWinController(std::move(winTrigger), std::move(tasksGroupService), std::move(levelProgression),
                         std::move(gameplayStatsTracker)),
      bottleOrdersModel_(std::move(bottleOrdersModel)) {}

void LevelWinWhenAllCompletedOrdersController::Start() {
  // Takes the slots without asking whether they are open.
  for (const auto& slot : bottleOrdersModel_->GetSlots())
    subscriptions_.emplace_back(slot->OnOrderCompleted,
                                std::function<void(BottleOrderSlotModel&, BottleModel&)>(
                                    [this](BottleOrderSlotModel& s, BottleModel& b) { OnOrderCompleted(s, b); }));
  subscriptions_.emplace_back(bottleOrdersModel_->OnAllOrdersCompleted,
                              std::function<void()>([this] { OnAllOrdersCompleted(); }));
}

void LevelWinWhenAllCompletedOrdersController::Dispose() {
  // Events are cut off first, so none can start a new wait once the base class has cancelled its
  // lifetime.
  subscriptions_.clear();
  LevelWinController::Dispose();
}

void LevelWinWhenAllCompletedOrdersController::OnOrderCompleted(BottleOrderSlotModel&, BottleModel&) {
  IncreaseGoalProgress<level::LevelCompleteAllOrdersWinCondition>();
}

void LevelWinWhenAllCompletedOrdersController::OnAllOrdersCompleted() {
  CompleteWinConditions<level::LevelCompleteAllOrdersWinCondition>();
  // Runs on without being awaited; until the trigger fires, disposing the controller cancels it.
  DelayedComplete().Forget();
}

// A pause of 0 skips the delay, so the win fires as soon as the animation queues are idle.
engine::Task<> LevelWinWhenAllCompletedOrdersController::DelayedComplete() { return FireWinWhenIdle(0); }

}  // namespace puzzle

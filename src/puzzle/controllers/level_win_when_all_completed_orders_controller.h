#pragma once

#include <memory>
#include <vector>

#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "puzzle/controllers/level_win_controller.h"
#include "puzzle/model/bottle_orders_model.h"

namespace puzzle {

// Wins an order level once every order is served: the trigger fires on the
// first check that finds every animation queue idle, with no pause.
class LevelWinWhenAllCompletedOrdersController final : public LevelWinController, public engine::di::IStartable {
 public:
  LevelWinWhenAllCompletedOrdersController(std::shared_ptr<BottleOrdersModel> bottleOrdersModel,
                                           std::shared_ptr<app::WinTrigger> winTrigger,
                                           std::shared_ptr<TasksGroupService> tasksGroupService,
                                           std::shared_ptr<level::ILevelProgression> levelProgression,
                                           std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker);

  void Start() override;
  void Dispose() override;

  void OnOrderCompleted(BottleOrderSlotModel& slot, BottleModel& bottle);
  void OnAllOrdersCompleted();
  engine::Task<> DelayedComplete();

 private:
  std::shared_ptr<BottleOrdersModel> bottleOrdersModel_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace puzzle

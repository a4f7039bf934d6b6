#pragma once

#include <memory>
#include <vector>

#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"
#include "level/api/level_config.h"
#include "puzzle/controllers/level_win_controller.h"
#include "puzzle/model/model_dictionaries.h"

namespace puzzle {

using BottleNeedFillConfigs = std::vector<Game::Configs::LevelBottleNeedFillConfig>;

// Wins a need-fill level: the first need-fill bottle filled with one visible
// colour decides it; the trigger fires 0.5 s of game time after every
// animation queue has gone idle.
class LevelWinWhenAllCompletedBigBottlesController final : public LevelWinController, public engine::di::IStartable {
 public:
  static constexpr double kWinPause = 0.5;

  LevelWinWhenAllCompletedBigBottlesController(std::shared_ptr<BottleNeedFillConfigs> bottleNeedFillConfigs,
                                               std::shared_ptr<BottleModelDictionary> bottleModelDictionary,
                                               std::shared_ptr<app::WinTrigger> winTrigger,
                                               std::shared_ptr<TasksGroupService> tasksGroupService,
                                               std::shared_ptr<level::ILevelProgression> levelProgression,
                                               std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker);

  // Follows every bottle on the board now; bottles added later are never
  // need-fill bottles.
  void Start() override;
  void Dispose() override;

  void OnColorMoved(BottleModel& source, BottleModel& destination, const ColorArray& moved);
  void OnFullColorCompleted(BottleModel& bottle);
  [[nodiscard]] bool IsNeedFillBottle(const BottleModel& bottle) const;
  engine::Task<> DelayedComplete();

 private:
  std::shared_ptr<BottleNeedFillConfigs> bottleNeedFillConfigs_;
  std::shared_ptr<BottleModelDictionary> bottleModelDictionary_;
  bool isCompleted_ = false;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace puzzle

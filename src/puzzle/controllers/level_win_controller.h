#pragma once

#include <memory>
#include <string>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/win_trigger.h"
#include "engine/async/task.h"
#include "engine/di/disposable.h"
#include "engine/runtime/cancellation.h"
#include "level/api/goal_win_condition.h"
#include "level/api/i_level_progression.h"
#include "puzzle/controllers/tasks_group_service.h"

namespace puzzle {

// What both win controllers share: the current level's win conditions of one
// kind, goal progress, and firing the win once every animation queue is idle.
// The wait belongs to the level: disposing the controller (the level scope
// ending) cancels it, so a level left meanwhile is never won.
class LevelWinController : public engine::IDisposable {
 public:
  void Dispose() override;

 protected:
  LevelWinController(std::shared_ptr<app::WinTrigger> winTrigger, std::shared_ptr<TasksGroupService> tasksGroupService,
                     std::shared_ptr<level::ILevelProgression> levelProgression,
                     std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker);
  ~LevelWinController() override;

  template <class TCondition, class Fn>
  void ForEachWinCondition(Fn&& fn) const {
    const auto current = levelProgression_->CurrentLevel();
    if (!current) return;
    for (const auto& condition : current->WinLevelEndConditions())
      if (auto* typed = dynamic_cast<TCondition*>(condition.get())) fn(*typed);
  }
  template <class TCondition>
  void IncreaseGoalProgress() const {
    ForEachWinCondition<TCondition>([this](TCondition& condition) {
      if (const auto goal = condition.Goal()) gameplayStatsTracker_->IncreaseGoalProgress(goal->TypeName());
    });
  }
  template <class TCondition>
  void CompleteWinConditions() const {
    ForEachWinCondition<TCondition>([](TCondition& condition) { condition.Complete(); });
  }
  // Waits until no animation queue runs, then `pause` seconds of scaled time,
  // then fires the win trigger.
  engine::Task<> FireWinWhenIdle(double pause);

 private:
  std::shared_ptr<app::WinTrigger> winTrigger_;
  std::shared_ptr<TasksGroupService> tasksGroupService_;
  std::shared_ptr<level::ILevelProgression> levelProgression_;
  std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker_;
  engine::CancellationTokenSource lifetime_;
};

}  // namespace puzzle

/*
 * Listens to the bottles to count goal progress and to decide the win of a need-fill level. Start
 * subscribes to two events of each bottle: a pour into a need-fill bottle raises progress, and a
 * completed colour in one triggers a check of the need-fill list. The first match sets
 * isCompleted_, completes the win conditions and starts the delayed trigger, which Dispose can
 * still cancel.
 */
#include "puzzle/controllers/level_win_when_all_completed_big_bottles_controller.h"

#include <algorithm>

#include "engine/runtime/log.h"

namespace puzzle {

LevelWinWhenAllCompletedBigBottlesController::LevelWinWhenAllCompletedBigBottlesController(
    std::shared_ptr<BottleNeedFillConfigs> bottleNeedFillConfigs,
    std::shared_ptr<BottleModelDictionary> bottleModelDictionary, std::shared_ptr<app::WinTrigger> winTrigger,
    std::shared_ptr<TasksGroupService> tasksGroupService, std::shared_ptr<level::ILevelProgression> levelProgression,
    std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker)
    : LevelWinController(std::move(winTrigger), std::move(tasksGroupService), std::move(levelProgression),
                         std::move(gameplayStatsTracker)),
      bottleNeedFillConfigs_(std::move(bottleNeedFillConfigs)),
      bottleModelDictionary_(std::move(bottleModelDictionary)) {}

void LevelWinWhenAllCompletedBigBottlesController::Start() {
  for (const auto& [index, bottle] : *bottleModelDictionary_) {
    // The callbacks capture this, so they must not outlive the controller; holding the
    // subscriptions as a member lets Dispose end them.
    subscriptions_.emplace_back(bottle->OnFullColorCompleted,
                                std::function<void(BottleModel&)>([this](BottleModel& b) { OnFullColorCompleted(b); }));
    subscriptions_.emplace_back(bottle->OnColorMoved,
                                std::function<void(BottleModel&, BottleModel&, ColorArray)>(
                                    [this](BottleModel& source, BottleModel& destination, ColorArray moved) {
                                      OnColorMoved(source, destination, moved);
                                    }));
  }
}

void LevelWinWhenAllCompletedBigBottlesController::Dispose() {
  // Dropped before the base class cancels the wait, so no later event can start another win on a
  // controller that is shutting down.
  subscriptions_.clear();
  LevelWinController::Dispose();
}

bool LevelWinWhenAllCompletedBigBottlesController::IsNeedFillBottle(const BottleModel& bottle) const {
  return std::any_of(bottleNeedFillConfigs_->begin(), bottleNeedFillConfigs_->end(),
                     [&](const auto& entry) { return entry.EntityIndex == bottle.BottleIndex(); });
}

void LevelWinWhenAllCompletedBigBottlesController::OnColorMoved(BottleModel&, BottleModel& destination,
                                                                const ColorArray&) {
  // Counts one step per event, however many layers were poured, and only for win conditions that
  // have a goal.
  if (IsNeedFillBottle(destination)) IncreaseGoalProgress<level::LevelCompleteTargetBottlesWinCondition>();
}

void LevelWinWhenAllCompletedBigBottlesController::OnFullColorCompleted(BottleModel& bottle) {
  if (!IsNeedFillBottle(bottle) || isCompleted_) return;
  // One matching entry is enough: with need-fill bottles 1 and 4, a full single-colour bottle 4
  // wins while bottle 1 is still empty. An index without a bottle is skipped.
  for (const auto& entry : *bottleNeedFillConfigs_) {
    const auto candidate = bottleModelDictionary_->TryGetValue(entry.EntityIndex);
    if (!candidate || candidate->IsEmpty() || !candidate->IsFullAndAllSingleColor()) continue;
    // Set before the calls below, so a further completion event returns at the guard above and the
    // trigger is not scheduled twice.
    isCompleted_ = true;
    CompleteWinConditions<level::LevelCompleteTargetBottlesWinCondition>();
    engine::Log::Info("All Done Bottles");
    // The event handler cannot wait, so the task runs on by itself.
    DelayedComplete().Forget();
    return;
  }
}

engine::Task<> LevelWinWhenAllCompletedBigBottlesController::DelayedComplete() { return FireWinWhenIdle(kWinPause); }

}  // namespace puzzle

/*
 * Fires the win trigger once the animation queues are idle, unless the controller is disposed
 * first. Both waits take a token from the same source that Dispose cancels, so a pending win can
 * be ended at either step.
 */
#include "puzzle/controllers/level_win_controller.h"

#include "engine/async/awaitables.h"

namespace puzzle {

LevelWinController::LevelWinController(std::shared_ptr<app::WinTrigger> winTrigger,
                                       std::shared_ptr<TasksGroupService> tasksGroupService,
                                       std::shared_ptr<level::ILevelProgression> levelProgression,
                                       std::shared_ptr<analytics::IGameplayStatsTracker> gameplayStatsTracker)
    : winTrigger_(std::move(winTrigger)),
      tasksGroupService_(std::move(tasksGroupService)),
      levelProgression_(std::move(levelProgression)),
      gameplayStatsTracker_(std::move(gameplayStatsTracker)) {}

// The derived part is already destroyed here, so the call names this class's own Dispose
// explicitly.
LevelWinController::~LevelWinController() { LevelWinController::Dispose(); }

void LevelWinController::Dispose() { lifetime_.Cancel(); }

engine::Task<> LevelWinController::FireWinWhenIdle(double pause) {
  const engine::CancellationToken token = lifetime_.Token();
  co_await tasksGroupService_->WaitForCompleteAllTasks(token);
  if (pause > 0) co_await engine::Delay(pause, engine::DelayType::Scaled, token);
  // Catches a cancellation that arrives after the last wait has finished, just before the win
  // would fire.
  token.ThrowIfCancellationRequested();
  winTrigger_->Fire();
}

}  // namespace puzzle

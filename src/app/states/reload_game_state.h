#pragma once

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "app/api/app_triggers.h"
#include "flow/api/app_state.h"

namespace app {

// Passes straight back to the game state, so a restarted level loads its
// scene anew.
class ReloadGameState final : public flow::AppState {
 public:
  ReloadGameState(Calmorren::Game::ForwardTrigger& forwardTrigger,
                  analytics::IGameplayStatsTracker& gameplayStatsTracker)
      : forwardTrigger_(forwardTrigger), gameplayStatsTracker_(gameplayStatsTracker) {}

  engine::Task<> Enter() override;
  engine::Task<> Exit() override { return engine::Task<>::CompletedTask(); }

 private:
  Calmorren::Game::ForwardTrigger& forwardTrigger_;
  analytics::IGameplayStatsTracker& gameplayStatsTracker_;
};

}  // namespace app

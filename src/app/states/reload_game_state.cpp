/*
 * Records the settings screen as the launch source before firing the forward trigger.
 */
#include "app/states/reload_game_state.h"

namespace app {

engine::Task<> ReloadGameState::Enter() {
  gameplayStatsTracker_.SetWhereWasRoundLaunchedFrom(analytics::ScreenType::SettingsGameScreen);
  forwardTrigger_.Fire();
  return engine::Task<>::CompletedTask();
}

}  // namespace app

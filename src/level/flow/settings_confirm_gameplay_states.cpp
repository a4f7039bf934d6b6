/*
 * Carries out the confirmed abandonment of a level, once per arming, and the exit dialog's delayed
 * way back.
 */
#include "level/flow/settings_confirm_gameplay_states.h"

namespace level::gameplay {

bool LevelAbandonment::Abandon(std::shared_ptr<ILevelEndCondition> reason, analytics::ScreenType screen) {
  // The flag is set before any work, so a repeated call, even one made from within the steps
  // below, gets false.
  if (std::exchange(done_, true)) return false;
  // Read before the removal below, so the report carries the lives that were at stake.
  const int lostLivesToLog = userLivesService_->LockedLives();
  levelProgression_->CurrentLevel()->LoseLevelEndConditions().push_back(std::move(reason));
  userLivesService_->RemoveLockedLives();
  gameStartEndAnalyticsService_->HandleGameEnd(screen, "Abandon", lostLivesToLog);
  return true;
}

engine::Task<> SettingsConfirmExitGameplayState::OnCloseClickedAsync() {
  co_await presenter_->Exit();
  backwardTrigger_->Fire();
}

}  // namespace level::gameplay

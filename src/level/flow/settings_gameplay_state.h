/*
 * Turns what the player does in the in-level settings dialog into triggers or settings calls.
 * Enter connects the presenter's events to the On handlers, and Exit disconnects them. Three
 * handlers each fire a trigger of their own and leave the change of state to its listeners; the
 * fourth passes new settings on and fires nothing.
 */
#pragma once

#include <memory>

#include "app/api/app_settings_data.h"
#include "app/api/app_triggers.h"
#include "app/api/i_app_settings_service.h"
#include "foundation/data_source.h"
#include "level/api/gameplay_screen_presenters.h"
#include "level/api/gameplay_state.h"

namespace level::gameplay {

// The in-level settings: switches apply at once; the two ways out of the
// level go to their confirmations.
class SettingsGameplayState final : public GameplayState {
 public:
  // The forward trigger goes to the base class and is not fired by the handlers here; the ways out
  // use the other three triggers.
  SettingsGameplayState(std::shared_ptr<BackwardTrigger> backwardTrigger,
                        std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
                        std::shared_ptr<ISettingsGameplayScreenPresenter> presenter,
                        std::shared_ptr<app::ReturnToMenuAttemptedTrigger> returnToMenuAttemptedTrigger,
                        std::shared_ptr<RestartLevelAttemptedTrigger> restartLevelAttemptedTrigger,
                        std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> appSettingsDataSource,
                        std::shared_ptr<app::IAppSettingsService> appSettingsService);

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnCloseClicked() { backwardTrigger_->Fire(); }
  void OnReturnToMenuClicked() { returnToMenuAttemptedTrigger_->Fire(); }
  void OnRestartLevelClicked() { restartLevelAttemptedTrigger_->Fire(); }
  void OnAppSettingsChanged(const app::AppSettingsData& data) { appSettingsService_->ApplyAppSettings(data); }

 private:
  std::shared_ptr<BackwardTrigger> backwardTrigger_;
  std::shared_ptr<ISettingsGameplayScreenPresenter> presenter_;
  std::shared_ptr<app::ReturnToMenuAttemptedTrigger> returnToMenuAttemptedTrigger_;
  std::shared_ptr<RestartLevelAttemptedTrigger> restartLevelAttemptedTrigger_;
  // Read on each Enter to fill the dialog; changes go out through appSettingsService_ instead.
  std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> appSettingsDataSource_;
  std::shared_ptr<app::IAppSettingsService> appSettingsService_;
  // The four subscriptions are set at the end of Enter and reset at the start of Exit, because
  // their callbacks capture this.
  engine::Subscription close_;
  engine::Subscription returnToMenu_;
  engine::Subscription restart_;
  engine::Subscription changed_;
};

}  // namespace level::gameplay

/*
 * Opens the settings dialog filled with the stored settings and listens to it while the state is
 * active. Enter fills, opens and then subscribes. Exit drops the subscriptions before closing, so
 * a click during the closing fires no further trigger.
 */
#include "level/flow/settings_gameplay_state.h"

namespace level::gameplay {

SettingsGameplayState::SettingsGameplayState(
    std::shared_ptr<BackwardTrigger> backwardTrigger,
    std::shared_ptr<Game::Gameplay::GameplayStateMachine::ForwardTrigger> forwardTrigger,
    std::shared_ptr<ISettingsGameplayScreenPresenter> presenter,
    std::shared_ptr<app::ReturnToMenuAttemptedTrigger> returnToMenuAttemptedTrigger,
    std::shared_ptr<RestartLevelAttemptedTrigger> restartLevelAttemptedTrigger,
    std::shared_ptr<Calmorren::Data::IDataSource<app::AppSettingsData>> appSettingsDataSource,
    std::shared_ptr<app::IAppSettingsService> appSettingsService)
    : GameplayState(std::move(forwardTrigger)),
      backwardTrigger_(std::move(backwardTrigger)),
      presenter_(std::move(presenter)),
      returnToMenuAttemptedTrigger_(std::move(returnToMenuAttemptedTrigger)),
      restartLevelAttemptedTrigger_(std::move(restartLevelAttemptedTrigger)),
      appSettingsDataSource_(std::move(appSettingsDataSource)),
      appSettingsService_(std::move(appSettingsService)) {}

engine::Task<> SettingsGameplayState::Enter() {
  // A load without a result falls back to default-constructed settings. No handler is attached yet
  // at this point, so filling the dialog cannot come back as a change to apply.
  presenter_->SetAppSettingsData(appSettingsDataSource_->Load().Result.value_or(app::AppSettingsData{}));
  co_await presenter_->Enter();
  // Clicks count only once the opening has finished. The lambdas hold a bare this, so the
  // subscriptions must not outlive the state.
  close_ = presenter_->CloseClicked().Subscribe([this] { OnCloseClicked(); });
  returnToMenu_ = presenter_->ReturnToMenuClicked().Subscribe([this] { OnReturnToMenuClicked(); });
  restart_ = presenter_->RestartLevelClicked().Subscribe([this] { OnRestartLevelClicked(); });
  changed_ = presenter_->AppSettingsChanged().Subscribe(
      [this](const app::AppSettingsData& data) { OnAppSettingsChanged(data); });
}

engine::Task<> SettingsGameplayState::Exit() {
  close_.Reset();
  returnToMenu_.Reset();
  restart_.Reset();
  changed_.Reset();
  co_await presenter_->Exit();
}

}  // namespace level::gameplay

/*
 * Runs the settings panel from opening to removal. Enter awaits the screen instance, subscribes to
 * its two level actions, lets the base class set it up and then opens it; Exit undoes this in
 * reverse. Clicks on return to menu and restart give button feedback and are then raised again as
 * the presenter's own events.
 */
#include "level/screens/settings_gameplay_screen_presenter.h"

namespace level::screens {

SettingsGameplayScreenPresenter::SettingsGameplayScreenPresenter(
    const app::GameCamera& camera, devtools::IDebugService& debugService, const GameplayScreenHandles& handles,
    Calmorren::AppInfo::IAppInfoProvider& appInfoProvider, meta::AudioService& audio, device::IHapticService& haptics,
    const app::UiSafeAreaService& safeAreaService)
    : BaseSettingsScreenPresenter(camera, debugService, audio, appInfoProvider, haptics),
      settingsScreenHandle_(handles.SettingsScreenHandle),
      safeAreaService_(safeAreaService) {}

engine::Task<> SettingsGameplayScreenPresenter::Enter() {
  SettingsGameplayScreen* screen = co_await settingsScreenHandle_->GetInstanceAsync(flow::AssetScope::Singleton);
  // Set before InitializeScreen, which takes no argument and so relies on the stored instance.
  screenInstance_ = screen;
  returnToMenu_ = screen->ReturnToMenuClicked.Subscribe([this] { OnReturnToMenuClicked(); });
  restart_ = screen->RestartLevelClicked.Subscribe([this] { OnRestartLevelClicked(); });
  InitializeScreen();
  screen->SetSafeAreaOffset(safeAreaService_.GetOffset());
  screen->Open(false);
}

engine::Task<> SettingsGameplayScreenPresenter::Exit() {
  // Unsubscribing before the awaited cleanup keeps a tap during closing from triggering another
  // action. The instance is destroyed only once that cleanup has finished.
  returnToMenu_.Reset();
  restart_.Reset();
  co_await CleanupScreenAsync();
  settingsScreenHandle_->DestroyInstance();
}

void SettingsGameplayScreenPresenter::OnReturnToMenuClicked() {
  ButtonFeedback();
  ReturnToMenuClicked.Raise();
}

void SettingsGameplayScreenPresenter::OnRestartLevelClicked() {
  ButtonFeedback();
  RestartLevelClicked.Raise();
}

}  // namespace level::screens

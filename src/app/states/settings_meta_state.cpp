/*
 * Shows the settings with their stored values, passes changes on and leaves once the screen has
 * closed.
 */
#include "app/states/settings_meta_state.h"

namespace app {

engine::Task<> SettingsMetaState::Enter() {
  // A failed load hands on what the source gives for it: its default.
  settingsMetaScreenPresenter_.SetAppSettingsData(appSettingsDataSource_.Load().Result.value_or(AppSettingsData{}));
  co_await settingsMetaScreenPresenter_.Enter();
  subscriptions_.push_back(settingsMetaScreenPresenter_.CloseClicked.Subscribe([this] { OnCloseClicked().Forget(); }));
  subscriptions_.push_back(settingsMetaScreenPresenter_.AppSettingsChanged.Subscribe(
      [this](const AppSettingsData& data) { OnAppSettingsChanged(data); }));
}

engine::Task<> SettingsMetaState::OnCloseClicked() {
  co_await settingsMetaScreenPresenter_.Exit();
  // Fired after the screen has gone, which is why Exit has no presenter to wait for and only drops
  // the subscriptions.
  forwardTrigger_.Fire();
}

engine::Task<> SettingsMetaState::Exit() {
  subscriptions_.clear();
  return engine::Task<>::CompletedTask();
}

}  // namespace app

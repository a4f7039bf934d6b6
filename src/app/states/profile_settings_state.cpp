/*
 * Opens the profile editor on the current profile and returns to the menu on save or close.
 */
#include "app/states/profile_settings_state.h"

namespace app {

engine::Task<> ProfileSettingsState::Enter() {
  co_await profileSettingsScreenPresenter_.Initialize(userProfileService_.GetCurrentUserProfile());
  subscriptions_.push_back(profileSettingsScreenPresenter_.SaveClicked.Subscribe(
      [this](const UserProfile& profile) { OnSaveClicked(profile); }));
  subscriptions_.push_back(profileSettingsScreenPresenter_.CloseClicked.Subscribe([this] { OnCloseClicked(); }));
}

void ProfileSettingsState::OnSaveClicked(const UserProfile& newProfile) {
  // Stored before the trigger fires, so whatever the trigger starts already finds the new profile.
  userProfileService_.SetCurrentUserProfile(newProfile);
  returnToMenuConfirmedTrigger_.Fire();
}

engine::Task<> ProfileSettingsState::Exit() {
  subscriptions_.clear();
  co_await profileSettingsScreenPresenter_.Exit();
}

}  // namespace app

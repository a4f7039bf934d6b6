/*
 * Declares the state that ties the profile editor's save and close clicks to the profile service
 * and the return trigger.
 */
#pragma once

#include <vector>

#include "app/api/app_triggers.h"
#include "app/api/i_profile_settings_screen_presenter.h"
#include "app/api/i_user_profile_service.h"
#include "flow/api/app_state.h"

namespace app {

// The profile editor overlay; saving stores the edited profile.
class ProfileSettingsState final : public flow::AppState {
 public:
  ProfileSettingsState(IProfileSettingsScreenPresenter& profileSettingsScreenPresenter,
                       IUserProfileService& userProfileService,
                       ReturnToMenuConfirmedTrigger& returnToMenuConfirmedTrigger)
      : profileSettingsScreenPresenter_(profileSettingsScreenPresenter),
        userProfileService_(userProfileService),
        returnToMenuConfirmedTrigger_(returnToMenuConfirmedTrigger) {}

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  void OnSaveClicked(const UserProfile& newProfile);
  // Takes the same way back as saving but stores nothing, so the edits are dropped.
  void OnCloseClicked() { returnToMenuConfirmedTrigger_.Fire(); }

 private:
  IProfileSettingsScreenPresenter& profileSettingsScreenPresenter_;
  IUserProfileService& userProfileService_;
  ReturnToMenuConfirmedTrigger& returnToMenuConfirmedTrigger_;
  // The handlers capture this state; Exit clears them before it waits for the editor to leave.
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace app

/*
 * Runs one visit to the profile editor, from getting the screen to destroying it. Initialize fills
 * the screen and seeds newProfile_, the copy that the player's edits go into. Picks update that
 * copy and the preview, and save sends it out as a whole; close sends nothing of it. Exit ends the
 * visit by closing the screen and then destroying its instance.
 */
#include "meta/settings/profile_settings_screen_presenter.h"

#include "ui/sembrolith/awaitable_extensions.h"

namespace meta {

ProfileSettingsScreenPresenter::ProfileSettingsScreenPresenter(flow::AssetSource<ProfileSettingsScreen>& screenHandle,
                                                               ProfileSettingsScreenServices services,
                                                               ProfileScreenTabConfigs tabConfigs)
    : screenHandle_(screenHandle), services_(std::move(services)), tabConfigs_(std::move(tabConfigs)) {}

engine::Task<> ProfileSettingsScreenPresenter::Initialize(const app::UserProfile& profile) {
  // The state's profile may go before the screen is made.
  const app::UserProfile opened = profile;
  ProfileSettingsScreen* screen = co_await screenHandle_.GetInstanceAsync(flow::AssetScope::Singleton);
  screenInstance_ = screen;
  screen->SetCamera(services_.camera.Camera());
  screen->SetSafeAreaOffset(services_.safeArea.GetOffset());
  screen->SetTabs(tabConfigs_, tabConfigs_.SelectedByDefaultTabId);
  // If loading gives no result, the screen opens with an empty portrait list.
  const auto portraits = services_.portraits->Load().Result.value_or(app::PortraitSprites{});
  screen->SetPortraits(opened.portraitId, opened.name, portraits.allPortraits);
  // Seeded with the opened profile, so saving without an edit reports the same name and portrait.
  newProfile_ = app::UserProfile{opened.name, opened.portraitId};
  nameChanged_ = screen->NameChanged.Subscribe([this](const std::string& name) { OnNameChanged(name); });
  portraitSelected_ = screen->PortraitSelected.Subscribe([this](const std::string& id) { OnPortraitSelected(id); });
  closeClicked_ = screen->CloseClicked.Subscribe([this] { OnCloseClicked(); });
  saveClicked_ = screen->SaveClicked.Subscribe([this] { OnSaveClicked(); });
  // Opened last, when the content and the handlers are in place.
  screen->Open(false);
}

engine::Task<> ProfileSettingsScreenPresenter::Exit() {
  ProfileSettingsScreen* screen = screenInstance_.get();
  // No screen instance, so there is nothing to unsubscribe, close or destroy.
  if (screen == nullptr) co_return;
  // Dropped before the wait, so input during the closing cannot change the copy or raise further
  // events.
  nameChanged_.Reset();
  portraitSelected_.Reset();
  closeClicked_.Reset();
  saveClicked_.Reset();
  // The instance must last until the close has finished, so it is destroyed only afterwards.
  co_await CalMorren::Sembrolith::ScreenExtensions::CloseAsync(*screen, false);
  screenHandle_.DestroyInstance();
}

void ProfileSettingsScreenPresenter::ForwardFeedback() {
  services_.audio.PlayForwardButtonPressed();
  services_.haptics.TriggerGlimoType(device::GlimoHapticType::ButtonTap);
}

void ProfileSettingsScreenPresenter::OnPortraitSelected(const std::string& portraitId) {
  ForwardFeedback();
  newProfile_.portraitId = portraitId;
  if (ProfileSettingsScreen* screen = screenInstance_.get(); screen != nullptr) screen->SetProfilePortrait(portraitId);
}

void ProfileSettingsScreenPresenter::OnCloseClicked() {
  // Comes before the event, so a visit reports either close or save, and only once, even on quick
  // repeated taps.
  EndVisit();
  services_.audio.PlayBackButtonPressed();
  CloseClicked.Raise();
}

void ProfileSettingsScreenPresenter::OnSaveClicked() {
  EndVisit();
  ForwardFeedback();
  SaveClicked.Raise(newProfile_);
}

// Leaves the name and portrait subscriptions in place; Exit drops those.
void ProfileSettingsScreenPresenter::EndVisit() {
  closeClicked_.Reset();
  saveClicked_.Reset();
}

}  // namespace meta

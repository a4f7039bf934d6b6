/*
 * Runs the update popup as an application state. Enter listens for the back button and opens the
 * popup; the player's answer arrives in OnPopupClosed, from the popup's event or from the back
 * button. Agreeing opens the store page, and declining a soft update fires the trigger that leads
 * on to the menu. Exit drops the back button listener and destroys the popup.
 */
#include "app/states/version_update_state.h"

#include <exception>

#include "platform/android/url_opener.h"
#include "ui/sembrolith/awaitable_extensions.h"

namespace app {

VersionUpdateState::VersionUpdateState(ReturnToMenuConfirmedTrigger& returnToMenuConfirmedTrigger,
                                       const IVersionUpdateService& versionUpdateService,
                                       foundation::IUnityEventsService& unityEventsService,
                                       flow::AssetSource<VersionUpdateScreen>& versionUpdateScreenHandle,
                                       const GameCamera& gameCamera, foundation::ILog& log,
                                       StorePageOpener openStorePage)
    : returnToMenuConfirmedTrigger_(returnToMenuConfirmedTrigger),
      versionUpdateService_(versionUpdateService),
      unityEventsService_(unityEventsService),
      versionUpdateScreenHandle_(versionUpdateScreenHandle),
      gameCamera_(gameCamera),
      log_(log),
      openStorePage_(openStorePage ? std::move(openStorePage) : StorePageOpener(&platform::android::OpenUrl)) {}

engine::Task<> VersionUpdateState::Enter() {
  // Subscribed before the popup exists, so a press can arrive while it is still loading;
  // OnApplicationBackButtonPressed ignores it until updatePopup_ is set.
  backButton_ =
      unityEventsService_.ApplicationPauseButtonPressed().Subscribe([this] { OnApplicationBackButtonPressed(); });
  co_await ShowUpdatePopup();
}

engine::Task<> VersionUpdateState::ShowUpdatePopup() {
  const bool isForceUpdate = versionUpdateService_.UpdateData().Type == VersionUpdateType::Force;
  VersionUpdateScreen* popup = co_await versionUpdateScreenHandle_.GetInstanceAsync(flow::AssetScope::Singleton);
  updatePopup_ = engine::ObjectRef<VersionUpdateScreen>(popup);
  popup->SetCamera(gameCamera_.Camera());
  popup->UpdateCloseButtonState(isForceUpdate);
  // Subscribed before the opening is awaited, so a tap during the animation isn't lost.
  popupClosed_ = popup->CloseClicked.Subscribe([this](bool agreed) { OnPopupClosed(agreed); });
  co_await CalMorren::Sembrolith::ScreenExtensions::OpenAsync(*popup, false);
}

void VersionUpdateState::OnPopupClosed(bool userAgreedToUpdate) {
  if (userAgreedToUpdate) {
    // The popup and its subscription stay in place, so a player who comes back from the store
    // without updating can press the button again.
    OpenStorePage();
    return;
  }
  // Still needed although a forced popup disables its close buttons: the back button also comes
  // here with false.
  if (versionUpdateService_.UpdateData().Type == VersionUpdateType::Force) return;
  // Ends the subscription before firing, so another tap on the popup can't fire the trigger a
  // second time.
  CloseUpdatePopup();
  returnToMenuConfirmedTrigger_.Fire();
}

void VersionUpdateState::OpenStorePage() {
  // A failure to open the store is logged and goes no further, which leaves the popup up for
  // another try.
  try {
    openStorePage_(versionUpdateService_.UpdateData().Url);
  } catch (const std::exception& error) {
    log_.Error("Failed to open store page");
    log_.Error(error.what());
  }
}

void VersionUpdateState::OnApplicationBackButtonPressed() {
  if (updatePopup_) OnPopupClosed(false);
}

engine::Task<> VersionUpdateState::Exit() {
  backButton_.Reset();
  versionUpdateScreenHandle_.DestroyInstance(static_cast<VersionUpdateScreen*>(nullptr));
  updatePopup_ = {};
  return engine::Task<>::CompletedTask();
}

}  // namespace app

#pragma once

#include <functional>
#include <string>

#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "app/api/i_version_update_service.h"
#include "app/states/version_update_screen.h"
#include "flow/api/app_state.h"
#include "flow/asset_source.h"
#include "foundation/i_log.h"
#include "foundation/unity_events_service.h"

namespace app {

// Shows the update popup at start-up. A soft update can be declined (on to
// the lobby); a forced one stays until the player updates from the store.
class VersionUpdateState final : public flow::AppState {
 public:
  using StorePageOpener = std::function<void(const std::string& url)>;

  // `openStorePage` defaults to the device's URL opener (the Android bridge).
  VersionUpdateState(ReturnToMenuConfirmedTrigger& returnToMenuConfirmedTrigger,
                     const IVersionUpdateService& versionUpdateService,
                     foundation::IUnityEventsService& unityEventsService,
                     flow::AssetSource<VersionUpdateScreen>& versionUpdateScreenHandle, const GameCamera& gameCamera,
                     foundation::ILog& log, StorePageOpener openStorePage = {});

  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  engine::Task<> ShowUpdatePopup();
  void OpenStorePage();
  void CloseUpdatePopup() { popupClosed_.Reset(); }
  void OnPopupClosed(bool userAgreedToUpdate);
  void OnApplicationBackButtonPressed();

 private:
  ReturnToMenuConfirmedTrigger& returnToMenuConfirmedTrigger_;
  const IVersionUpdateService& versionUpdateService_;
  foundation::IUnityEventsService& unityEventsService_;
  flow::AssetSource<VersionUpdateScreen>& versionUpdateScreenHandle_;
  const GameCamera& gameCamera_;
  foundation::ILog& log_;
  StorePageOpener openStorePage_;
  engine::ObjectRef<VersionUpdateScreen> updatePopup_;
  engine::Subscription backButton_;
  engine::Subscription popupClosed_;
};

}  // namespace app

#pragma once

#include <memory>

#include "ads/api/i_ad_manager.h"
#include "app/api/app_triggers.h"
#include "app/api/game_camera.h"
#include "app/api/i_authentication_service.h"
#include "app/api/i_transition_screen_service.h"
#include "app/api/i_version_update_service.h"
#include "app/states/intro_screen.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/remoteconfig/fetched_config_apply_window.h"
#include "device/api/i_popup_manager.h"
#include "flow/api/app_state.h"
#include "flow/asset_source.h"
#include "level/api/i_tutorial_service.h"
#include "meta/api/i_user_lives_service.h"
#include "meta/api/i_user_progression.h"

namespace app {

// The first state of every run: shows the loading screen, gives the remote
// configuration a bounded time, shows the start-up popups, signs in, then
// routes to the version update, straight into a level, or to the lobby.
class IntroState final : public flow::AppState {
 public:
  static constexpr int TimeOutMilliseconds = 3000;
  static constexpr int kProgressStepMilliseconds = 100;

  struct Triggers {
    TutorialTrigger& tutorialTrigger;
    VersionUpdateTrigger& versionUpdateTrigger;
    Calmorren::Game::ForwardTrigger& onComplete;
  };

  // The configuration wait starts here, when the container builds the state.
  IntroState(IAuthenticationService& authenticationService, ads::IAdManager& adManager,
             ITransitionScreenService& transitionScreenService, const IVersionUpdateService& versionUpdateService,
             const GameCamera& gameCamera, const level::ITutorialService& tutorialService,
             flow::AssetSource<IntroScreen>& introScreenHandle, Triggers triggers,
             std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
             const meta::IUserProgression& userProgression, const meta::IUserLivesService& userLivesService,
             Calmorren::Popups::IPopupManager& popupManager);

  engine::Task<> Load() override;
  engine::Task<> Enter() override;
  engine::Task<> Exit() override;

  engine::Task<> UpdateProgressDuringFetch();

 private:
  void Route();

  IAuthenticationService& authenticationService_;
  ads::IAdManager& adManager_;
  ITransitionScreenService& transitionScreenService_;
  const IVersionUpdateService& versionUpdateService_;
  const GameCamera& gameCamera_;
  const level::ITutorialService& tutorialService_;
  flow::AssetSource<IntroScreen>& introScreenHandle_;
  Triggers triggers_;
  const meta::IUserProgression& userProgression_;
  const meta::IUserLivesService& userLivesService_;
  Calmorren::Popups::IPopupManager& popupManager_;
  Calmorren::RemoteConfig::FetchedConfigApplyWindow initialization_;
  engine::ObjectRef<IntroScreen> introScreen_;
};

}  // namespace app

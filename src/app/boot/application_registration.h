#pragma once

#include <memory>

#include "app/api/game_camera.h"
#include "app/configs_holder_scriptable_object.h"
#include "engine/di/container_builder.h"
#include "ui/helpers/filtered_raycasters.h"

namespace app {

// What the first scene hands the application's own registrations.
struct ApplicationParts {
  std::shared_ptr<GameCamera> gameCamera;
  // The game camera's raycaster.
  std::shared_ptr<ui::helpers::IFilteredRaycaster> gameCameraRaycaster;
  const ConfigsHolderScriptableObject& configsHolder;
};

// Registers the application's own services, all singletons: the shop's
// layers (GlimoShopTrigger, GlimoShopLayer and GlimoShopOverlayLayer) with
// the shop itself (RegisterShop),
// DummyAuthenticationService (IAuthenticationService), the game
// configuration records of `configsHolder` as their IDataSource (over the
// remote configuration unless a record is set to its local copy), the
// portrait sprites and the menu sequence priorities, SceneChanger
// (ISceneChanger) and ChangeSceneCommand::Factory, the game camera and its
// raycaster, GameApplication (initialised and disposed with the scope),
// ZendeskService (IZendeskService), VersionUpdateService
// (IVersionUpdateService), UiSafeAreaService, TransitionScreenService
// (ITransitionScreenService) and ConfigLoaderTracker.
//
// Needs these registered by the caller: foundation::ILog,
// Calmorren::RemoteConfig::IRemoteConfigProvider,
// Calmorren::AppInfo::IAppInfoProvider, Calmorren::Logging::ILoggerFactory,
// Calmorren::Zendesk::IZendeskManager, foundation::IGameObjectPoolService,
// IAppSettingsService, IDataSource<AppSettingsData>,
// flow::AssetSource<TransitionScreen> and ReturnToMenuConfirmedTrigger; needs
// a running PlayerLoop (its Screen).
void RegisterApplication(engine::di::ContainerBuilder& builder, const ApplicationParts& parts);

}  // namespace app

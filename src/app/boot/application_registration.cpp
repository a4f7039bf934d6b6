/*
 * Fills a container builder with the application's singletons. RegisterApplication is the entry
 * point; it delegates the shop layers and the configuration records to two helpers and binds the
 * remaining services itself. Configuration is bound as a data source interface, so users don't see
 * whether a value comes from the local asset or through the remote provider. Types listed after a
 * service in its registration are the dependencies the container resolves to build it.
 */
#include "app/boot/application_registration.h"

#include "app/api/app_triggers.h"
#include "app/api/ui_safe_area_service.h"
#include "app/boot/game_application.h"
#include "app/boot/app_state_composer.h"
#include "app/boot/shop_registration.h"
#include "app/boot/scene_changer.h"
#include "app/boot/scene_commands.h"
#include "app/config_loader_tracker.h"
#include "app/dummy_authentication_service.h"
#include "app/overridable_remote_config.h"
#include "app/states/transition_screen_service.h"
#include "app/version_update_service.h"
#include "app/zendesk_service.h"
#include "engine/runtime/player_loop.h"

namespace app {
namespace {

using engine::di::IObjectResolver;
using engine::di::Lifetime;
template <class T>
using Source = Calmorren::Data::IDataSource<T>;
using Calmorren::RemoteConfig::IRemoteConfigProvider;

// Chooses the source of one configuration record. UseLocalConfig is read here, during
// registration, so switching it on later does not replace an overridable source with the plain
// local one. The pointer must not be null, as it is dereferenced at once.
template <class TConfig>
void RegisterOverridableRemoteConfig(engine::di::ContainerBuilder& builder,
                                     const std::shared_ptr<ScriptableObjectOverridableDataSource<TConfig>>& local) {
  if (local->UseLocalConfig) {
    // The cast to the interface decides the type the instance is registered under; without it the
    // record would be bound as its concrete asset class and Source<TConfig> would not be found.
    builder.RegisterInstance(std::static_pointer_cast<Source<TConfig>>(local));
    return;
  }
  // The lambda copies the shared pointer, which keeps the local record alive for as long as the
  // factory. The remote provider is resolved inside the factory, so it need not be available while
  // registrations are being made.
  builder.RegisterFactory<Source<TConfig>>(Lifetime::Singleton, [local](IObjectResolver& r) {
    return MakeOverridableConfigSource(local, r.Resolve<IRemoteConfigProvider>());
  });
}

// The first nine records can be overridden remotely. The portrait sprites and the menu sequences
// are bound straight to their local assets, with no UseLocalConfig choice.
void RegisterConfigs(engine::di::ContainerBuilder& builder, const ConfigsHolderScriptableObject& c) {
  RegisterOverridableRemoteConfig(builder, c.SettingsConfig);
  RegisterOverridableRemoteConfig(builder, c.TutorialConfig);
  RegisterOverridableRemoteConfig(builder, c.GameEndFlowConfig);
  RegisterOverridableRemoteConfig(builder, c.MechanicsConfig);
  RegisterOverridableRemoteConfig(builder, c.LivesConfigScriptableObject);
  RegisterOverridableRemoteConfig(builder, c.CoinsForWinsConfig);
  RegisterOverridableRemoteConfig(builder, c.LevelChestsConfigScriptableObject);
  RegisterOverridableRemoteConfig(builder, c.PowerUpsConfigScriptableObject);
  RegisterOverridableRemoteConfig(builder, c.CoinsConfigScriptableObject);
  builder.RegisterInstance(std::static_pointer_cast<Source<PortraitSprites>>(c.PortraitSpritesScriptableObject));
  builder.RegisterInstance(
      std::static_pointer_cast<Source<MenuSequencesConfig>>(c.MenuSequencesConfigScriptableObject));
}

// The two shop layers differ in their presenter type, and the menu one also takes the trigger for
// returning to the menu.
void RegisterShopLayers(engine::di::ContainerBuilder& builder) {
  using NoInternetView = flow::AssetSource<level::gameplay::GlimoNoInternetConnectionView>;
  builder.Register<GlimoShopTrigger>(Lifetime::Singleton);
  builder
      .Register<GlimoShopLayer, shop::IShopScreenPresenter, ReturnToMenuConfirmedTrigger,
                Calmorren::Shop::IShopStateFactory, Calmorren::Network::INetworkStateProvider, NoInternetView,
                GameCamera, analytics::IAnalyticsService>(Lifetime::Singleton);
  builder
      .Register<GlimoShopOverlayLayer, shop::IShopOverlayPresenter, Calmorren::Shop::IShopStateFactory,
                Calmorren::Network::INetworkStateProvider, NoInternetView, GameCamera, analytics::IAnalyticsService>(
          Lifetime::Singleton);
  RegisterShop(builder);
}

}  // namespace

void RegisterApplication(engine::di::ContainerBuilder& builder, const ApplicationParts& parts) {
  RegisterShopLayers(builder);
  builder.Register<DummyAuthenticationService>(Lifetime::Singleton).As<IAuthenticationService>();
  RegisterConfigs(builder, parts.configsHolder);
  builder.Register<SceneChanger, foundation::ILog>(Lifetime::Singleton).As<ISceneChanger>();
  builder.Register<ChangeSceneCommand::Factory, foundation::ILog, ISceneChanger>(Lifetime::Singleton);
  builder.RegisterInstance(parts.gameCamera);
  builder.RegisterInstance(parts.gameCameraRaycaster);
  builder
      .Register<GameApplication, Source<AppSettingsData>, foundation::IGameObjectPoolService,
                Calmorren::AppInfo::IAppInfoProvider, Calmorren::Logging::ILoggerFactory, Source<SettingsConfig>,
                ChangeSceneCommand::Factory, IAppSettingsService, ConfigLoaderTracker>(Lifetime::Singleton)
      .As<engine::di::IInitializable, engine::IDisposable>();
  builder.Register<ZendeskService, Calmorren::Zendesk::IZendeskManager>(Lifetime::Singleton).As<IZendeskService>();
  builder.Register<VersionUpdateService, Calmorren::AppInfo::IAppInfoProvider>(Lifetime::Singleton)
      .As<IVersionUpdateService>();
  // A factory is used because the screen comes from the running player loop and not from the
  // container. The service keeps a pointer to that screen, so the screen must outlive it.
  builder.RegisterFactory<UiSafeAreaService>(Lifetime::Singleton, [](IObjectResolver&) {
    return std::make_shared<UiSafeAreaService>(engine::PlayerLoop::Current().Service<engine::Screen>());
  });
  builder
      .Register<TransitionScreenService, engine::di::Ref<flow::AssetSource<TransitionScreen>>,
                engine::di::Ref<GameCamera>>(Lifetime::Singleton)
      .As<ITransitionScreenService>();
  // Bound under its own class, since GameApplication above asks for the concrete type.
  builder.Register<ConfigLoaderTracker, IRemoteConfigProvider>(Lifetime::Singleton);
}

}  // namespace app

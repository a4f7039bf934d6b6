#include "app/boot/project_lifetime_scope.h"

#include "ads/api/i_ad_manager.h"
#include "analytics/game/game_analytics_registration.h"
#include "app/api/ui_safe_area_service.h"
#include "app/boot/flow_installer.h"
#include "app/boot/game_application.h"
#include "app/boot/glimo_shop_layers.h"
#include "app/boot/host_installer.h"
#include "app/boot/scene_changer.h"
#include "app/boot/scene_commands.h"
#include "app/config_loader_tracker.h"
#include "app/dummy_authentication_service.h"
#include "app/game_data_installer.h"
#include "app/overridable_remote_config.h"
#include "app/states/transition_screen_service.h"
#include "app/version_update_service.h"
#include "app/zendesk_service.h"
#include "device/audio/audio_service.h"
#include "device/audio/game_sounds.h"
#include "device/haptics/haptic_service.h"
#include "devtools/devtools_registration.h"
#include "engine/assets/addressables.h"
#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "foundation/game_clock_service.h"
#include "foundation/game_utilities.h"
#include "foundation/inventory/inventory_builder.h"
#include "foundation/network/network_state_provider.h"
#include "foundation/player_prefs_host.h"
#include "foundation/pools/game_object_pool_service.h"
#include "foundation/unity_events_service.h"
#include "level/addressables_chapter_service.h"
#include "level/api/goal_win_condition.h"
#include "level/interactive_tutorial_service.h"
#include "level/level_end_conditions.h"
#include "level/level_loader.h"
#include "level/level_progression.h"
#include "level/random_mode_service.h"
#include "level/seed_service.h"
#include "meta/chapters/chapters_installer.h"
#include "meta/economy/persistent_data_source_inventory_storage.h"
#include "meta/economy/user_coins_service.h"
#include "meta/economy/user_infinite_lives_service.h"
#include "meta/economy/user_lives_restorer.h"
#include "meta/economy/user_lives_service.h"
#include "level/flow/shop_unavailable.h"
#include "meta/rewards/progression_and_rewards_registration.h"
#include "platform/adjust/adjust_sdk.h"
#include "puzzle/powerups/sandbox/sandbox_services.h"
#include "puzzle/presenter/gameplay_prefab_handles.h"

namespace app {
namespace {

using engine::di::IObjectResolver;
using engine::di::Lifetime;
template <class T>
using Source = Calmorren::Data::IDataSource<T>;
using Calmorren::Logging::ILoggerFactory;
using Calmorren::RemoteConfig::IRemoteConfigProvider;

template <class T>
std::shared_ptr<T> Get(IObjectResolver& r) {
  return r.Resolve<T>();
}

template <class TConfig>
void RegisterOverridableRemoteConfig(engine::di::IContainerBuilder& builder,
                                     const std::shared_ptr<ScriptableObjectOverridableDataSource<TConfig>>& local) {
  if (local->UseLocalConfig) {
    builder.RegisterInstance(std::static_pointer_cast<Source<TConfig>>(local));
    return;
  }
  builder.RegisterFactory<Source<TConfig>>(Lifetime::Singleton, [local](IObjectResolver& r) {
    return MakeOverridableConfigSource(local, r.Resolve<IRemoteConfigProvider>());
  });
}

// Level-reached events go to the attribution service by their tokens.
class AdjustSdkEventTracker final : public analytics::IAdjustEventTracker {
 public:
  void TrackEvent(const std::string& adjustToken) override {
    sdk_.TrackEvent(platform::adjust::AdjustEvent(adjustToken));
  }

 private:
  platform::adjust::AdjustSdk sdk_;
};

// The probe asks the game server; with none the game is offline.
Calmorren::Network::NetworkStateSettings NetworkSettings(const std::optional<std::string>& serverUrl) {
  Calmorren::Network::NetworkStateSettings settings;
  settings.probeUrl = serverUrl ? *serverUrl + "/ping" : std::string();
  return settings;
}

}  // namespace

ProjectLifetimeScope* ProjectLifetimeScope::FindLoaded() {
  for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
    if (auto* scope = object->IsAlive() ? object->GetComponent<ProjectLifetimeScope>() : nullptr) return scope;
  return nullptr;
}

void ProjectLifetimeScope::Awake() {
  engine::GameObject::DontDestroyOnLoad(&gameObject());
  engine::di::ContainerBuilder builder;
  Configure(builder);
  container_ = builder.Build("ProjectLifetimeScope");
}

void ProjectLifetimeScope::OnDestroy() {
  if (container_) container_->Dispose();
  container_.reset();
}

void ProjectLifetimeScope::Configure(engine::di::IContainerBuilder& builder) {
  host_ = HostInstaller::Install(builder, fields_.serverUrl);
  FlowInstaller::Install(builder, fields_.appScreenHandles);
  // Waiting for the shop: its view sources.
  builder.Register<GlimoShopTrigger>(Lifetime::Singleton);
  builder.Register<GlimoShopLayer, ReturnToMenuConfirmedTrigger>(Lifetime::Singleton);
  builder.Register<GlimoShopOverlayLayer>(Lifetime::Singleton);
  GameDataInstaller::Install(builder);
  builder.Register<DummyAuthenticationService>(Lifetime::Singleton).As<IAuthenticationService>();
  // A level is offered for play only when the puzzle can build it.
  builder.RegisterInstance(std::make_shared<level::LevelConfigValidator>(puzzle::ShippedLevelValidator()));
  builder
      .RegisterFactory<level::AddressablesChapterService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            return std::make_shared<level::AddressablesChapterService>(
                engine::PlayerLoop::Current().Service<engine::Addressables>(), Get<meta::IUserProgression>(r),
                *Get<level::LevelConfigValidator>(r));
          })
      .As<level::AddressablesChapterService, engine::di::IInitializable>();
  // The game plays the downloaded level packs, the built-in levels where none holds a level.
  meta::chapters::ChaptersInstaller::Install(builder,
                                             [](IObjectResolver& r) -> std::shared_ptr<level::IChapterService> {
                                               return Get<level::AddressablesChapterService>(r);
                                             });
  builder.RegisterInstance(Calmorren::Inventory::Builder::Default()
                               .WithId(Calmorren::Inventory::Builder::MainInventoryId)
                               .WithStorage(std::make_shared<meta::PersistentDataSourceInventoryStorage>())
                               .Build());
  RegisterConfigs(builder);
  // The coins, lives, chest and ad-button widget presenters come with the
  // lobby (FlowInstaller).
  builder
      .RegisterFactory<level::InteractiveTutorialService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            return std::make_shared<level::InteractiveTutorialService>(
                *r.Resolve<Source<TutorialConfig>>(), *r.Resolve<ILoggerFactory>(), Get<foundation::IPlayerPrefs>(r));
          })
      .AsImplementedInterfaces<level::ITutorialService>();
  meta::RegisterProgressionAndRewards(builder);
  builder
      .Register<meta::UserCoinsService, Calmorren::Inventory::IInventory, analytics::IAnalyticsService,
                Source<CoinsConfig>, Source<CoinsForWinsConfig>, Source<GameEndFlow>>(Lifetime::Singleton)
      .AsImplementedInterfaces<meta::IUserCoinsService>();
  builder
      .Register<meta::UserLivesService, Calmorren::Inventory::IInventory, meta::IUserInfiniteLivesService,
                Source<LivesConfig>>(Lifetime::Singleton)
      .As<engine::di::IInitializable, meta::IUserLivesService>();
  builder
      .RegisterFactory<meta::UserInfiniteLivesService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            const auto clock = Get<foundation::GameClockService>(r);
            return std::make_shared<meta::UserInfiniteLivesService>(
                [clock] { return clock->GetElapsedRealtimeInSeconds(); }, Get<Calmorren::Inventory::IInventory>(r),
                Get<Source<LivesConfig>>(r), foundation::SystemUtcClock(), Get<foundation::ILog>(r),
                Get<IRemoteConfigProvider>(r), Get<foundation::IPlayerPrefs>(r));
          })
      .As<meta::UserInfiniteLivesService, engine::di::IInitializable, meta::IUserInfiniteLivesService>();
  builder
      .RegisterFactory<meta::UserLivesRestorer>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            return std::make_shared<meta::UserLivesRestorer>(
                Get<meta::IUserLivesService>(r), foundation::SystemUtcClock(), Get<Source<LivesConfig>>(r),
                Get<foundation::IUnityEventsService>(r), Get<IRemoteConfigProvider>(r),
                Get<foundation::IPlayerPrefs>(r), Get<analytics::IAnalyticsService>(r));
          })
      .As<meta::UserLivesRestorer, engine::di::IInitializable>();
  builder.Register<SceneChanger, foundation::ILog>(Lifetime::Singleton).As<ISceneChanger>();
  builder.Register<level::SeedService>(Lifetime::Singleton).As<level::ISeedService>();
  builder.Register<foundation::RestartService>(Lifetime::Singleton);
  builder.Register<level::LevelProgression>(Lifetime::Singleton).As<level::ILevelProgression>();
  builder.Register<level::LevelLoader, level::IChapterService, IObjectResolver>(Lifetime::Singleton)
      .As<level::ILevelLoader>();
  // The profile, settings and chest services come with the lobby
  // (FlowInstaller), the reward icons, rewards and shop service with the
  // progression. Waiting for the shop: its lose offer and presenter.
  builder.RegisterInstance(fields_.gameCamera);
  builder.RegisterInstance(fields_.gameCameraRaycaster);
  // The tab descriptions and their resolver are the lobby's own.
  builder.Register<foundation::GameObjectPoolService, foundation::ILog>(Lifetime::Singleton)
      .As<engine::di::IInitializable, engine::IDisposable, foundation::IGameObjectPoolService>();
  builder.Register<ChangeSceneCommand::Factory, foundation::ILog, ISceneChanger>(Lifetime::Singleton);
  // Waiting for the lobby's menu sequences.
  RegisterLevelEndConditions(builder);
  builder
      .Register<GameApplication, Source<AppSettingsData>, foundation::IGameObjectPoolService,
                Calmorren::AppInfo::IAppInfoProvider, ILoggerFactory, Source<SettingsConfig>,
                ChangeSceneCommand::Factory, IAppSettingsService, ConfigLoaderTracker>(Lifetime::Singleton)
      .As<engine::di::IInitializable, engine::IDisposable>();
  builder.Register<foundation::PlayerPrefsHost, foundation::IUnityEventsService>(Lifetime::Singleton)
      .As<foundation::IPlayerPrefs, engine::IDisposable>();
  devtools::RegisterDevtools(builder);
  builder
      .RegisterFactory<device::audio::AudioService>(Lifetime::Singleton,
                                                    [](IObjectResolver& r) {
                                                      auto audio = device::audio::CreateGameAudioService();
                                                      audio->Inject(Get<Source<AppSettingsData>>(r),
                                                                    *r.Resolve<IRemoteConfigProvider>());
                                                      return audio;
                                                    })
      .AsSelf()
      .As<meta::AudioService>();
  builder
      .RegisterFactory<device::HapticService>(Lifetime::Singleton,
                                              [](IObjectResolver& r) {
                                                return std::make_shared<device::HapticService>(
                                                    Get<foundation::IUnityEventsService>(r),
                                                    Get<Calmorren::HapticFeedback::IHapticFeedback>(r),
                                                    *r.Resolve<ILoggerFactory>());
                                              })
      .As<engine::di::IInitializable, engine::IDisposable, device::IHapticService>();
  builder
      .RegisterFactory<Calmorren::Network::UnityNetworkStateProvider>(
          Lifetime::Singleton,
          [settings = NetworkSettings(fields_.serverUrl)](IObjectResolver&) {
            return std::make_shared<Calmorren::Network::UnityNetworkStateProvider>(settings);
          })
      .As<engine::di::IInitializable, engine::IDisposable, Calmorren::Network::INetworkStateProvider>();
  builder.Register<ZendeskService, Calmorren::Zendesk::IZendeskManager>(Lifetime::Singleton).As<IZendeskService>();
  builder.Register<VersionUpdateService, Calmorren::AppInfo::IAppInfoProvider>(Lifetime::Singleton)
      .As<IVersionUpdateService>();
  builder.RegisterInstance(std::make_shared<AdjustSdkEventTracker>()).As<analytics::IAdjustEventTracker>();
  analytics::RegisterGameAnalytics(
      builder, fields_.configsHolder.LevelReachedAnalyticsConfig.value_or(analytics::LevelReachedAnalyticsConfig{}));
  builder.Register<foundation::UnityEventsService>(Lifetime::Singleton)
      .As<engine::di::IInitializable, engine::IDisposable, foundation::IUnityEventsService>();
  builder.Register<foundation::GameClockService>(Lifetime::Singleton);
  builder.RegisterFactory<foundation::GameLengthService>(Lifetime::Singleton, [](IObjectResolver& r) {
    return std::make_shared<foundation::GameLengthService>(*r.Resolve<foundation::IUnityEventsService>());
  });
  builder
      .RegisterFactory<level::RandomModeService>(
          Lifetime::Singleton,
          [](IObjectResolver& r) { return std::make_shared<level::RandomModeService>(*r.Resolve<ILoggerFactory>()); })
      .As<level::IRandomModeService>();
  builder.RegisterFactory<UiSafeAreaService>(Lifetime::Singleton, [](IObjectResolver&) {
    return std::make_shared<UiSafeAreaService>(engine::PlayerLoop::Current().Service<engine::Screen>());
  });
  builder
      .RegisterFactory<TransitionScreenService>(Lifetime::Singleton,
                                                [](IObjectResolver& r) {
                                                  return std::make_shared<TransitionScreenService>(
                                                      *r.Resolve<flow::AssetSource<TransitionScreen>>(),
                                                      *r.Resolve<GameCamera>());
                                                })
      .As<ITransitionScreenService>();
  builder.Register<ConfigLoaderTracker, IRemoteConfigProvider>(Lifetime::Singleton);
}

void ProjectLifetimeScope::RegisterConfigs(engine::di::IContainerBuilder& builder) {
  const auto& c = fields_.configsHolder;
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

void ProjectLifetimeScope::RegisterLevelEndConditions(engine::di::IContainerBuilder& builder) {
  builder.Register<level::ForceLevelEndCondition, level::ILevelProgression>(Lifetime::Transient);
  builder.Register<level::LevelCompleteAllOrdersWinCondition>(Lifetime::Transient);
  builder.Register<level::LevelCompleteTargetBottlesWinCondition>(Lifetime::Transient);
}

}  // namespace app

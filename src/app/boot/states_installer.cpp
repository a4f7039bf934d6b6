#include "app/boot/states_installer.h"

#include <memory>

#include "app/boot/app_state_composer.h"

namespace app {
namespace {

using Calmorren::Game::ForwardTrigger;
using engine::di::IObjectResolver;
using engine::di::Lifetime;

// States hold their services by reference; the application scope keeps the
// singletons they name alive for the whole run.
template <class T>
T& Ref(IObjectResolver& resolver) {
  return *resolver.Resolve<T>();
}

template <class... Triggers>
void RegisterTriggers(engine::di::IContainerBuilder& builder) {
  (builder.Register<Triggers>(Lifetime::Singleton), ...);
}

template <class State>
void RegisterState(engine::di::IContainerBuilder& builder, std::shared_ptr<State> (*make)(IObjectResolver&)) {
  builder.RegisterFactory<State>(Lifetime::Singleton, make);
}

void RegisterStates(engine::di::IContainerBuilder& builder) {
  RegisterState<IntroState>(builder, [](IObjectResolver& r) {
    return std::make_shared<IntroState>(
        Ref<IAuthenticationService>(r), Ref<ads::IAdManager>(r), Ref<ITransitionScreenService>(r),
        Ref<IVersionUpdateService>(r), Ref<GameCamera>(r), Ref<level::ITutorialService>(r),
        Ref<flow::AssetSource<IntroScreen>>(r),
        IntroState::Triggers{Ref<TutorialTrigger>(r), Ref<VersionUpdateTrigger>(r), Ref<ForwardTrigger>(r)},
        r.Resolve<Calmorren::RemoteConfig::IRemoteConfigProvider>(), Ref<meta::IUserProgression>(r),
        Ref<meta::IUserLivesService>(r), Ref<Calmorren::Popups::IPopupManager>(r));
  });
  RegisterState<VersionUpdateState>(builder, [](IObjectResolver& r) {
    return std::make_shared<VersionUpdateState>(
        Ref<ReturnToMenuConfirmedTrigger>(r), Ref<IVersionUpdateService>(r), Ref<foundation::IUnityEventsService>(r),
        Ref<flow::AssetSource<VersionUpdateScreen>>(r), Ref<GameCamera>(r), Ref<foundation::ILog>(r));
  });
  RegisterState<MenuState>(builder, [](IObjectResolver& r) {
    return std::make_shared<MenuState>(
        Ref<SettingsTrigger>(r), Ref<ForwardTrigger>(r), Ref<ISceneLoader>(r), Ref<ITransitionScreenService>(r),
        Ref<meta::IMenuScreenPresenter>(r), Ref<meta::IBottomBarMenuPresenter>(r), Ref<ProfileSettingsTrigger>(r),
        Ref<GlimoShopTrigger>(r), Ref<LivesInventoryTrigger>(r), Ref<meta::IUserLivesService>(r),
        Ref<analytics::IAnalyticsService>(r), Ref<analytics::IGameplayStatsTracker>(r),
        Ref<meta::IUserInfiniteLivesService>(r));
  });
  RegisterState<GameState>(builder, [](IObjectResolver& r) {
    return std::make_shared<GameState>(Ref<ISceneLoader>(r), Ref<ads::IAdManager>(r), Ref<ITransitionScreenService>(r),
                                       Ref<analytics::IAnalyticsService>(r));
  });
  RegisterState<GameEndInterstitialState>(builder, [](IObjectResolver& r) {
    return std::make_shared<GameEndInterstitialState>(Ref<level::ILevelProgression>(r), Ref<meta::IUserProgression>(r),
                                                      Ref<ForwardTrigger>(r), Ref<ads::IAdManager>(r),
                                                      Ref<foundation::ILog>(r));
  });
  RegisterState<SettingsMetaState>(builder, [](IObjectResolver& r) {
    return std::make_shared<SettingsMetaState>(Ref<ForwardTrigger>(r), Ref<ISettingsMetaScreenPresenter>(r),
                                               Ref<Calmorren::Data::IDataSource<AppSettingsData>>(r),
                                               Ref<IAppSettingsService>(r));
  });
  RegisterState<ReloadGameState>(builder, [](IObjectResolver& r) {
    return std::make_shared<ReloadGameState>(Ref<ForwardTrigger>(r), Ref<analytics::IGameplayStatsTracker>(r));
  });
  RegisterState<ProfileSettingsState>(builder, [](IObjectResolver& r) {
    return std::make_shared<ProfileSettingsState>(Ref<IProfileSettingsScreenPresenter>(r), Ref<IUserProfileService>(r),
                                                  Ref<ReturnToMenuConfirmedTrigger>(r));
  });
  RegisterState<LivesInventoryState>(builder, [](IObjectResolver& r) {
    return std::make_shared<LivesInventoryState>(
        Ref<meta::ILivesInventoryScreenPresenter>(r), Ref<BackTrigger>(r), Ref<meta::IUserCoinsService>(r),
        Ref<meta::IUserLivesService>(r), Ref<ads::IAdManager>(r), Ref<Calmorren::Data::IDataSource<LivesConfig>>(r),
        Ref<GlimoShopTrigger>(r), Ref<meta::IMenuScreenPresenter>(r), Ref<analytics::IAnalyticsService>(r),
        Ref<analytics::IMetaDataAnalytics>(r), Ref<device::INotificationTip>(r));
  });
}

}  // namespace

void StatesInstaller::Install(engine::di::IContainerBuilder& builder) {
  RegisterTriggers<TutorialTrigger, VersionUpdateTrigger, ForwardTrigger, SettingsTrigger, BackTrigger,
                   HowToPlayTrigger, ReturnToMenuAttemptedTrigger, ReturnToMenuConfirmedTrigger, ReloadGameSceneTrigger,
                   ProfileSettingsTrigger, LivesInventoryTrigger, LoseOfferPurchaseTrigger, LoseOfferCompletedTrigger>(
      builder);
  RegisterStates(builder);
  builder
      .RegisterFactory<AppStateComposer>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            AppStateComposer::States states{
                r.Resolve<IntroState>(),      r.Resolve<VersionUpdateState>(),       r.Resolve<MenuState>(),
                r.Resolve<GameState>(),       r.Resolve<GameEndInterstitialState>(), r.Resolve<SettingsMetaState>(),
                r.Resolve<ReloadGameState>(), r.Resolve<ProfileSettingsState>(),     r.Resolve<LivesInventoryState>()};
            AppStateComposer::Triggers triggers{r.Resolve<TutorialTrigger>(),
                                                r.Resolve<VersionUpdateTrigger>(),
                                                r.Resolve<ForwardTrigger>(),
                                                r.Resolve<SettingsTrigger>(),
                                                r.Resolve<GlimoShopTrigger>(),
                                                r.Resolve<ReturnToMenuConfirmedTrigger>(),
                                                r.Resolve<BackTrigger>(),
                                                r.Resolve<ReloadGameSceneTrigger>(),
                                                r.Resolve<ProfileSettingsTrigger>(),
                                                r.Resolve<LivesInventoryTrigger>()};
            return std::make_shared<AppStateComposer>(
                std::move(states), r.Resolve<GlimoShopLayer>(), r.Resolve<GlimoShopOverlayLayer>(),
                r.Resolve<analytics::IAnalyticsService>(), std::move(triggers), r.Resolve<flow::AppStateMachine>(),
                r.Resolve<flow::FlowContext>());
          })
      .AsImplementedInterfaces();
}

}  // namespace app

/*
 * Fills the container with the application's triggers, its flow states and the composer that joins
 * them. Install only registers; the composer's factory waits for a resolver, then pulls in the
 * nine states, their triggers and the two GlimoShop layers. Each registration here is a singleton,
 * so the trigger a state holds is the same object the composer receives. The container must also
 * hold GlimoShopTrigger, the layers, flow::AppStateMachine and flow::FlowContext, which are
 * resolved here but not registered here.
 */
#include "app/boot/states_installer.h"

#include <memory>

#include "app/boot/app_state_composer.h"

namespace app {
namespace {

using Calmorren::Game::ForwardTrigger;
using engine::di::IObjectResolver;
using engine::di::Lifetime;

using engine::di::Ref;

// The fold registers the pack from left to right, one singleton per type. With a second instance
// of a trigger, a state could fire one object while the composer had been given the other.
template <class... Triggers>
void RegisterTriggers(engine::di::IContainerBuilder& builder) {
  (builder.Register<Triggers>(Lifetime::Singleton), ...);
}

// States hold their services by reference.
void RegisterStates(engine::di::IContainerBuilder& builder) {
  // A factory is used because IntroState takes its three triggers bundled in one struct, which a
  // plain list of constructor arguments does not express.
  builder.RegisterFactory<IntroState>(Lifetime::Singleton, [](IObjectResolver& r) {
    // The lambda's parameters follow this type list by position, so a service added here needs its
    // parameter at the same place below. The remote config provider is the one entry without Ref:
    // it arrives by value and is moved into the state, while the others are borrowed and must
    // outlive it.
    return engine::di::MakeBorrowing<IntroState, Ref<IAuthenticationService>, Ref<ads::IAdManager>,
                                     Ref<ITransitionScreenService>, Ref<IVersionUpdateService>, Ref<GameCamera>,
                                     Ref<level::ITutorialService>, Ref<flow::AssetSource<IntroScreen>>,
                                     Ref<TutorialTrigger>, Ref<VersionUpdateTrigger>, Ref<ForwardTrigger>,
                                     Calmorren::RemoteConfig::IRemoteConfigProvider, Ref<meta::IUserProgression>,
                                     Ref<meta::IUserLivesService>, Ref<Calmorren::Popups::IPopupManager>>(
        r, [](auto& authentication, auto& ads, auto& transition, auto& versionUpdate, auto& camera, auto& tutorial,
              auto& screen, auto& tutorialTrigger, auto& versionUpdateTrigger, auto& forward, auto remoteConfig,
              auto& progression, auto& lives, auto& popups) {
          return IntroState(authentication, ads, transition, versionUpdate, camera, tutorial, screen,
                            IntroState::Triggers{tutorialTrigger, versionUpdateTrigger, forward},
                            std::move(remoteConfig), progression, lives, popups);
        });
  });
  builder.Register<VersionUpdateState, Ref<ReturnToMenuConfirmedTrigger>, Ref<IVersionUpdateService>,
                   Ref<foundation::IUnityEventsService>, Ref<flow::AssetSource<VersionUpdateScreen>>, Ref<GameCamera>,
                   Ref<foundation::ILog>>(Lifetime::Singleton);
  // ForwardTrigger is shared by the intro, menu, interstitial, settings and reload states, so the
  // trigger alone does not tell which of them fired it.
  builder.Register<MenuState, Ref<SettingsTrigger>, Ref<ForwardTrigger>, Ref<ISceneLoader>,
                   Ref<ITransitionScreenService>, Ref<meta::IMenuScreenPresenter>, Ref<meta::IBottomBarMenuPresenter>,
                   Ref<ProfileSettingsTrigger>, Ref<GlimoShopTrigger>, Ref<LivesInventoryTrigger>,
                   Ref<meta::IUserLivesService>, Ref<analytics::IAnalyticsService>,
                   Ref<analytics::IGameplayStatsTracker>, Ref<meta::IUserInfiniteLivesService>>(Lifetime::Singleton);
  builder.Register<GameState, Ref<ISceneLoader>, Ref<ads::IAdManager>, Ref<ITransitionScreenService>,
                   Ref<analytics::IAnalyticsService>>(Lifetime::Singleton);
  builder.Register<GameEndInterstitialState, Ref<level::ILevelProgression>, Ref<meta::IUserProgression>,
                   Ref<ForwardTrigger>, Ref<ads::IAdManager>, Ref<foundation::ILog>>(Lifetime::Singleton);
  builder.Register<SettingsMetaState, Ref<ForwardTrigger>, Ref<ISettingsMetaScreenPresenter>,
                   Ref<Calmorren::Data::IDataSource<AppSettingsData>>, Ref<IAppSettingsService>>(Lifetime::Singleton);
  builder.Register<ReloadGameState, Ref<ForwardTrigger>, Ref<analytics::IGameplayStatsTracker>>(Lifetime::Singleton);
  // Shares ReturnToMenuConfirmedTrigger with VersionUpdateState, so whatever is bound to that
  // trigger serves both.
  builder.Register<ProfileSettingsState, Ref<IProfileSettingsScreenPresenter>, Ref<IUserProfileService>,
                   Ref<ReturnToMenuConfirmedTrigger>>(Lifetime::Singleton);
  builder
      .Register<LivesInventoryState, Ref<meta::ILivesInventoryScreenPresenter>, Ref<BackTrigger>,
                Ref<meta::IUserCoinsService>, Ref<meta::IUserLivesService>, Ref<ads::IAdManager>,
                Ref<Calmorren::Data::IDataSource<LivesConfig>>, Ref<GlimoShopTrigger>, Ref<meta::IMenuScreenPresenter>,
                Ref<analytics::IAnalyticsService>, Ref<analytics::IMetaDataAnalytics>, Ref<device::INotificationTip>>(
          Lifetime::Singleton);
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
            // Braced lists fill the struct by position and evaluate from left to right, so
            // IntroState is resolved first and LivesInventoryState last.
            AppStateComposer::States states{
                r.Resolve<IntroState>(),      r.Resolve<VersionUpdateState>(),       r.Resolve<MenuState>(),
                r.Resolve<GameState>(),       r.Resolve<GameEndInterstitialState>(), r.Resolve<SettingsMetaState>(),
                r.Resolve<ReloadGameState>(), r.Resolve<ProfileSettingsState>(),     r.Resolve<LivesInventoryState>()};
            // The composer takes ten triggers. Of the thirteen registered above it is not handed
            // four, such as HowToPlayTrigger, while GlimoShopTrigger comes in addition to them.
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
            // Function arguments, unlike the braced lists above, are evaluated in no fixed order,
            // so the layers, analytics, machine and context must not rely on one being resolved
            // before another.
            return std::make_shared<AppStateComposer>(
                std::move(states), r.Resolve<GlimoShopLayer>(), r.Resolve<GlimoShopOverlayLayer>(),
                r.Resolve<analytics::IAnalyticsService>(), std::move(triggers), r.Resolve<flow::AppStateMachine>(),
                r.Resolve<flow::FlowContext>());
          })
      .AsImplementedInterfaces();
}

}  // namespace app

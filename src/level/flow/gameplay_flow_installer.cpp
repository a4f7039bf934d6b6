/*
 * Registers what the in-level state machine runs on: screen presenters, the ports that expose
 * them, triggers, revive strategies, states and the composer that joins them. Resolving the
 * composer builds the states, which in turn pull in the presenters they drive. The two installers
 * need each other: the top bar and debug presenters take triggers registered by
 * GameplayStateInstaller, while the composer takes the shop layers registered by
 * InstallUiPresenters. Everything is a singleton, so a trigger fired by a screen or state is the
 * same object the composer receives.
 */
#include "level/flow/gameplay_flow_installer.h"

#include "level/flow/gameplay_state_composer.h"
#include "level/flow/lose_revivable_gameplay_screen_presenter.h"
#include "level/flow/lose_revivable_screen_source.h"
#include "level/flow/revive_strategies.h"
#include "level/flow/screen_presenter_ports.h"
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/debug_gameplay_screen_presenter.h"
#include "level/screens/power_up_shuffle_gameplay_screen_presenter.h"

namespace level::gameplay {

namespace {

using engine::di::Lifetime;
using ForwardTrigger = Game::Gameplay::GameplayStateMachine::ForwardTrigger;

// A trigger works by identity: the object a state fires must be the one its transition was built
// on. Any lifetime that gave each consumer its own copy would break that link silently.
template <class Trigger>
void RegisterTrigger(engine::di::ContainerBuilder& builder) {
  builder.Register<Trigger>(Lifetime::Singleton);
}

// The in-level presenters hold their services by reference.
template <class Presenter, class... Deps, class Make>
std::shared_ptr<Presenter> BorrowingAll(engine::di::IObjectResolver& r, Make make) {
  // Each type in Deps is wrapped in Ref, and `make` receives the references in list order. Make
  // stands after the pack, so it is deduced from the argument and callers name only Presenter and
  // Deps.
  return engine::di::MakeBorrowing<Presenter, engine::di::Ref<Deps>...>(r, make);
}

// For presenters whose constructor takes the services one by one. Those that take them bundled in
// a struct go through a factory instead.
template <class Presenter, class... Deps>
engine::di::RegistrationBuilder<Presenter> RegisterPresenter(engine::di::ContainerBuilder& builder) {
  return builder.Register<Presenter, engine::di::Ref<Deps>...>(Lifetime::Singleton);
}

// The port is built around the presenter and published under the interface it names as PortType,
// so consumers depend on that interface and not on the presenter class.
template <class Port, class Presenter>
void RegisterPort(engine::di::ContainerBuilder& builder) {
  builder.Register<Port, Presenter>(Lifetime::Singleton).template As<typename Port::PortType>();
}

}  // namespace

// Type lists follow each presenter's constructor, so their order differs: some begin with the
// screen handles, others with the camera.
void GameplayFlowInstaller::InstallScreenPresenters(engine::di::ContainerBuilder& builder) {
  using screens::BackgroundGameplayScreenPresenter, screens::DebugGameplayScreenPresenter,
      screens::WinGameplayScreenPresenter, screens::LoseGameplayScreenPresenter,
      screens::SettingsGameplayScreenPresenter, screens::SettingsConfirmExitGameplayScreenPresenter,
      screens::SettingsConfirmRestartGameplayScreenPresenter, screens::TopBarGameplayScreenPresenter,
      screens::TopBarServices, screens::DebugOverlayServices;
  using MainPresenter = screens::MainGameplayScreenPresenter;
  using BottomBarPresenter = screens::BottomBarGameplayScreenPresenter;
  using Handles = screens::GameplayScreenHandles;
  // AsSelf is needed beside the interface because MainPresenterPort and the debug presenter ask
  // for the concrete class.
  RegisterPresenter<MainPresenter, Handles, app::GameCamera, app::UiSafeAreaService>(builder)
      .As<level::MainGameplayScreenPresenter>()
      .AsSelf();
  builder
      .RegisterFactory<TopBarGameplayScreenPresenter>(
          Lifetime::Singleton,
          [](engine::di::IObjectResolver& r) {
            // Handles must stay first, since the lambda takes it apart from the rest. The
            // remaining types fill TopBarServices by position, from ILevelProgression's neighbours
            // to the analytics service, so a new service needs the same place in this list and in
            // the struct.
            return BorrowingAll<TopBarGameplayScreenPresenter, Handles, app::GameCamera, app::UiSafeAreaService,
                                ILevelProgression, meta::CoinsWidgetPresenter, app::SettingsGameplayTrigger,
                                app::GlimoShopTrigger, meta::AudioService, device::IHapticService,
                                analytics::IAnalyticsService>(r, [](const Handles& handles, auto&... services) {
              return TopBarGameplayScreenPresenter(handles, TopBarServices{services...});
            });
          })
      .AsSelf();
  RegisterPresenter<BottomBarPresenter, Handles, app::GameCamera>(builder)
      .As<level::BottomBarGameplayScreenPresenter>()
      .AsSelf();
  RegisterPresenter<BackgroundGameplayScreenPresenter, Handles, app::GameCamera>(builder);
  // Published under the level interface, without a port: none of the states below takes the
  // shuffle overlay.
  RegisterPresenter<screens::PowerUpShuffleGameplayScreenPresenter, Handles, app::GameCamera>(builder)
      .As<level::PowerUpShuffleGameplayScreenPresenter>();
  builder
      .RegisterFactory<DebugGameplayScreenPresenter>(
          Lifetime::Singleton,
          [](engine::di::IObjectResolver& r) {
            // Takes the main and top bar presenters as concrete classes, so both are built before
            // this one; neither may come to depend on the debug presenter, or resolving would go
            // in a circle. As with the top bar, the types after Handles fill DebugOverlayServices
            // by position.
            return BorrowingAll<DebugGameplayScreenPresenter, Handles, devtools::IDebugLevelSwitchingService,
                                devtools::IDebugService, app::UiSafeAreaService, app::GameCamera, app::WinTrigger,
                                app::LoseRevivableTrigger, app::ReloadGameSceneTrigger, meta::IUserProgression,
                                ILevelProgression, MainPresenter, TopBarGameplayScreenPresenter>(
                r, [](const Handles& handles, auto&... services) {
                  return DebugGameplayScreenPresenter(handles, DebugOverlayServices{services...});
                });
          })
      .AsSelf();
  RegisterPresenter<WinGameplayScreenPresenter, app::GameCamera, Handles, meta::IUserProgression, meta::AudioService,
                    device::IHapticService, Calmorren::Data::IDataSource<app::GameEndFlow>>(builder);
  builder
      .RegisterFactory<LoseRevivableGameplayScreenPresenter>(
          Lifetime::Singleton,
          [](engine::di::IObjectResolver& r) {
            // Unlike its neighbours, this presenter receives shared pointers and so shares
            // ownership of its services. Services is filled by position, so the lines must keep
            // the order of its fields.
            return std::make_shared<LoseRevivableGameplayScreenPresenter>(
                LoseRevivableGameplayScreenPresenter::Services{
                    std::make_shared<LoseRevivableScreenSource>(r.Resolve<Handles>()->LoseRevivableScreenHandle),
                    r.Resolve<ILevelProgression>(), r.Resolve<IPlayOnService>(),
                    r.Resolve<Calmorren::Data::IDataSource<app::GameEndFlow>>(), r.Resolve<app::GameCamera>(),
                    r.Resolve<meta::CoinsWidgetPresenter>(), r.Resolve<meta::LivesWidgetPresenter>(),
                    r.Resolve<meta::IUserInfiniteLivesService>(), r.Resolve<meta::AudioService>(),
                    r.Resolve<analytics::IAnalyticsService>(), r.Resolve<device::IHapticService>(),
                    r.Resolve<app::LoseOfferPurchaseTrigger>(),
                    r.Resolve<Calmorren::Quarn::IGlimoShopLoseOfferPresenter>()});
          })
      .AsSelf();
  RegisterPresenter<LoseGameplayScreenPresenter, app::GameCamera, Handles, meta::IUserProgression,
                    analytics::IAnalyticsService, meta::AudioService, device::IHapticService, meta::IUserCoinsService>(
      builder);
  RegisterPresenter<SettingsGameplayScreenPresenter, app::GameCamera, devtools::IDebugService, Handles,
                    Calmorren::AppInfo::IAppInfoProvider, meta::AudioService, device::IHapticService,
                    app::UiSafeAreaService>(builder);
  RegisterPresenter<SettingsConfirmExitGameplayScreenPresenter, app::GameCamera, Handles, meta::AudioService,
                    device::IHapticService>(builder);
  RegisterPresenter<SettingsConfirmRestartGameplayScreenPresenter, app::GameCamera, Handles, meta::AudioService,
                    device::IHapticService>(builder);

  RegisterPort<MainPresenterPort, MainPresenter>(builder);
  RegisterPort<TopBarPresenterPort, TopBarGameplayScreenPresenter>(builder);
  // PassivePresenterPort is one template for several screens; the tag in its first argument tells
  // the bottom bar, background and debug ports apart.
  RegisterPort<PassivePresenterPort<BottomBarScreenTag, BottomBarPresenter>, BottomBarPresenter>(builder);
  RegisterPort<PassivePresenterPort<BackgroundScreenTag, BackgroundGameplayScreenPresenter>,
               BackgroundGameplayScreenPresenter>(builder);
  RegisterPort<PassivePresenterPort<DebugScreenTag, DebugGameplayScreenPresenter>, DebugGameplayScreenPresenter>(
      builder);
  RegisterPort<WinPresenterPort, WinGameplayScreenPresenter>(builder);
  RegisterPort<LosePresenterPort, LoseGameplayScreenPresenter>(builder);
  RegisterPort<SettingsPresenterPort, SettingsGameplayScreenPresenter>(builder);
  RegisterPort<ConfirmExitPresenterPort, SettingsConfirmExitGameplayScreenPresenter>(builder);
  RegisterPort<ConfirmRestartPresenterPort, SettingsConfirmRestartGameplayScreenPresenter>(builder);
}

// The one call that registers both the screens and the two shop layers the composer resolves.
void GameplayFlowInstaller::InstallUiPresenters(engine::di::ContainerBuilder& builder) {
  InstallScreenPresenters(builder);
  builder.Register<GlimoShopOverlayLayer, shop::IShopOverlayPresenter, Calmorren::Shop::IShopStateFactory,
                   Calmorren::Network::INetworkStateProvider, ::flow::AssetSource<GlimoNoInternetConnectionView>,
                   app::GameCamera, analytics::IAnalyticsService>(Lifetime::Singleton);
  builder.Register<GlimoLoseOfferPurchaseLayer, app::LoseOfferCompletedTrigger, Calmorren::Shop::IShopControllerFactory,
                   shop::ILoseOfferService, shop::IRewardsManager, Calmorren::Shop::ShopViewSources>(
      Lifetime::Singleton);
}

void GameplayStateInstaller::Install(engine::di::ContainerBuilder& builder) {
  RegisterTrigger<BackwardTrigger>(builder);
  // The alias at the top makes this the gameplay layer's own forward trigger. The states and the
  // composer below must name the same type, as the application's forward trigger would not move
  // this layer.
  RegisterTrigger<ForwardTrigger>(builder);
  RegisterTrigger<app::WinTrigger>(builder);
  RegisterTrigger<app::LoseRevivableTrigger>(builder);
  RegisterTrigger<app::LoseTrigger>(builder);
  RegisterTrigger<app::ReviveTrigger>(builder);
  // Shared by the top bar presenter, which holds a reference to it, and the composer, which
  // receives it among the layer's triggers.
  RegisterTrigger<app::SettingsGameplayTrigger>(builder);
  RegisterTrigger<RestartLevelAttemptedTrigger>(builder);
  RegisterTrigger<RestartConfirmedTrigger>(builder);
  // Registered for every level; no edge of the layer leads to a revive.
  builder.Register<ForceReviveStrategy, ILevelProgression, meta::AudioService>(Lifetime::Singleton)
      .As<IReviveStrategy>();
  // All collects the strategies registered as IReviveStrategy, at present just the forced one. A
  // further strategy registered the same way reaches the resolver without a change here.
  builder.Register<ReviveStrategyResolver, engine::di::All<IReviveStrategy>>(Lifetime::Singleton)
      .As<IReviveStrategyResolver>();

  // Takes the screens through their port interfaces, so creating this first state also creates the
  // main, top bar, bottom bar, background and debug presenters behind them.
  builder.Register<InitialGameplayState, ForwardTrigger, IMainGameplayScreenPresenter, ITopBarGameplayScreenPresenter,
                   IBottomBarGameplayScreenPresenter, IBackgroundGameplayScreenPresenter, IDebugGameplayScreenPresenter,
                   meta::IUserLivesService, meta::AudioService>(Lifetime::Singleton);
  // Receives the container scope itself as well as services, because each level's puzzle is built
  // into a scope of its own. ILevelLoader may return null past the last content level, which is
  // the signal to replay.
  builder.Register<PrepareMainGameplayState, ForwardTrigger, ILevelLoader, IChapterService, ILevelProgression,
                   meta::IUserProgression, IGameStartEndAnalyticsService, engine::di::LifetimeScope>(
      Lifetime::Singleton);
  // Holds a separate trigger for each way out, so the outcome of play is told by which trigger
  // fires and not by a value passed along.
  builder.Register<MainGameplayState, ForwardTrigger, IMainGameplayScreenPresenter, ILevelProgression,
                   app::LoseRevivableTrigger, app::WinTrigger>(Lifetime::Singleton);
  builder.Register<WinGameplayState, ITopBarGameplayScreenPresenter, IMainGameplayScreenPresenter,
                   IWinGameplayScreenPresenter, IBottomBarGameplayScreenPresenter, IDebugGameplayScreenPresenter,
                   app::ReturnToMenuConfirmedTrigger, app::ITransitionScreenService, meta::ILevelWinSettlement,
                   ILevelProgression, ads::IAdManager, analytics::IGameDataCounter, meta::IUserLivesService,
                   meta::IUserCoinsService, analytics::IAnalyticsService, IGameStartEndAnalyticsService,
                   analytics::IMetaDataAnalytics, device::INotificationTip>(Lifetime::Singleton);
  builder.Register<LoseGameplayState, ILoseGameplayScreenPresenter, app::ReturnToMenuConfirmedTrigger,
                   app::ReloadGameSceneTrigger, app::ITransitionScreenService, ILevelProgression,
                   meta::IUserLivesService, meta::IUserInfiniteLivesService, ITopBarGameplayScreenPresenter,
                   IMainGameplayScreenPresenter, app::LivesInventoryTrigger, IGameStartEndAnalyticsService>(
      Lifetime::Singleton);
  // Backward comes before Forward here, but after it in the two confirmation states; each list
  // mirrors its own constructor.
  builder.Register<SettingsGameplayState, BackwardTrigger, ForwardTrigger, ISettingsGameplayScreenPresenter,
                   app::ReturnToMenuAttemptedTrigger, RestartLevelAttemptedTrigger,
                   Calmorren::Data::IDataSource<app::AppSettingsData>, app::IAppSettingsService>(Lifetime::Singleton);
  // Has the lives service and the round analytics together: HandleGameEnd needs the number of
  // lives the round cost as well as its result. The restart confirmation below takes the same set.
  builder.Register<SettingsConfirmExitGameplayState, ForwardTrigger, BackwardTrigger,
                   ISettingsConfirmExitGameplayScreenPresenter, meta::IUserLivesService, ILevelProgression,
                   IGameStartEndAnalyticsService>(Lifetime::Singleton);
  builder.Register<SettingsConfirmRestartGameplayState, ForwardTrigger, BackwardTrigger,
                   ISettingsConfirmRestartGameplayScreenPresenter, meta::IUserLivesService, ILevelProgression,
                   IGameStartEndAnalyticsService>(Lifetime::Singleton);

  // A factory is used because the composer takes its states and triggers grouped in two plain
  // structs, which are not registered in the container.
  builder
      .RegisterFactory<GameplayStateComposer>(
          Lifetime::Singleton,
          [](engine::di::IObjectResolver& r) {
            // Braced initialisers are evaluated left to right, so the states are resolved in the
            // order written, the initial one first. The order must also match the fields of
            // GameplayStates.
            GameplayStates states{r.Resolve<InitialGameplayState>(),
                                  r.Resolve<PrepareMainGameplayState>(),
                                  r.Resolve<MainGameplayState>(),
                                  r.Resolve<WinGameplayState>(),
                                  r.Resolve<LoseGameplayState>(),
                                  r.Resolve<SettingsGameplayState>(),
                                  r.Resolve<SettingsConfirmExitGameplayState>(),
                                  r.Resolve<SettingsConfirmRestartGameplayState>()};
            // The return-to-menu and shop triggers are not registered by this installer and must
            // come from an enclosing scope or another installer. The rest are the singletons
            // registered above, so WinTrigger here is the object MainGameplayState holds.
            GameplayLayerTriggers triggers{r.Resolve<BackwardTrigger>(),
                                           r.Resolve<ForwardTrigger>(),
                                           r.Resolve<app::WinTrigger>(),
                                           r.Resolve<app::SettingsGameplayTrigger>(),
                                           r.Resolve<app::ReturnToMenuAttemptedTrigger>(),
                                           r.Resolve<RestartLevelAttemptedTrigger>(),
                                           r.Resolve<app::GlimoShopTrigger>()};
            // Both structs are moved in, leaving the composer with its own shared pointers to the
            // states and triggers. The two layers are registered by InstallUiPresenters, so this
            // resolve depends on that call having been made as well.
            return std::make_shared<GameplayStateComposer>(
                std::move(states), std::move(triggers), r.Resolve<::flow::AppStateMachine>(),
                r.Resolve<GlimoShopOverlayLayer>(), r.Resolve<GlimoLoseOfferPurchaseLayer>(),
                r.Resolve<analytics::IAnalyticsService>());
          })
      .AsImplementedInterfaces()
      .AsSelf();
}

}  // namespace level::gameplay

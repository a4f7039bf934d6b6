#include "level/flow/gameplay_flow_installer.h"

#include "level/flow/gameplay_state_composer.h"

namespace level::gameplay {

namespace {

using engine::di::Lifetime;
using ForwardTrigger = Game::Gameplay::GameplayStateMachine::ForwardTrigger;

template <class Trigger>
void RegisterTrigger(engine::di::ContainerBuilder& builder) {
  builder.Register<Trigger>(Lifetime::Singleton);
}

}  // namespace

void GameplayFlowInstaller::InstallUiPresenters(engine::di::ContainerBuilder& builder) {
  builder.Register<GlimoShopOverlayLayer, shop::IShopOverlayPresenter, Calmorren::Shop::IShopStateFactory,
                   Calmorren::Network::INetworkStateProvider, ::flow::AssetSource<GlimoNoInternetConnectionView>,
                   app::GameCamera, analytics::IAnalyticsService>(Lifetime::Singleton);
  builder.Register<GlimoLoseOfferPurchaseLayer, app::LoseOfferCompletedTrigger, Calmorren::Shop::IShopControllerFactory,
                   shop::ILoseOfferService, shop::IRewardsManager, Calmorren::Shop::ShopViewSources>(
      Lifetime::Singleton);
}

void GameplayStateInstaller::Install(engine::di::ContainerBuilder& builder) {
  RegisterTrigger<BackwardTrigger>(builder);
  RegisterTrigger<ForwardTrigger>(builder);
  RegisterTrigger<app::WinTrigger>(builder);
  RegisterTrigger<app::LoseRevivableTrigger>(builder);
  RegisterTrigger<app::LoseTrigger>(builder);
  RegisterTrigger<app::ReviveTrigger>(builder);
  RegisterTrigger<app::SettingsGameplayTrigger>(builder);
  RegisterTrigger<RestartLevelAttemptedTrigger>(builder);
  RegisterTrigger<RestartConfirmedTrigger>(builder);

  builder.Register<InitialGameplayState, ForwardTrigger, IMainGameplayScreenPresenter, ITopBarGameplayScreenPresenter,
                   IBottomBarGameplayScreenPresenter, IBackgroundGameplayScreenPresenter, IDebugGameplayScreenPresenter,
                   meta::IUserLivesService, meta::AudioService>(Lifetime::Singleton);
  builder.Register<PrepareMainGameplayState, ForwardTrigger, ILevelLoader, ILevelProgression, meta::IUserProgression,
                   IGameStartEndAnalyticsService, engine::di::LifetimeScope>(Lifetime::Singleton);
  builder.Register<MainGameplayState, ForwardTrigger, IMainGameplayScreenPresenter, ILevelProgression,
                   app::LoseRevivableTrigger, app::WinTrigger>(Lifetime::Singleton);
  builder.Register<WinGameplayState, ITopBarGameplayScreenPresenter, IMainGameplayScreenPresenter,
                   IWinGameplayScreenPresenter, IBottomBarGameplayScreenPresenter, IDebugGameplayScreenPresenter,
                   app::ReturnToMenuConfirmedTrigger, app::ITransitionScreenService, meta::IUserProgression,
                   ILevelProgression, ads::IAdManager, analytics::IGameDataCounter, meta::IUserLivesService,
                   Calmorren::Data::IMutableDataSource<app::LastSeenProgress>, meta::IUserCoinsService,
                   analytics::IAnalyticsService, meta::IGlimoRewardsService, IGameStartEndAnalyticsService,
                   analytics::IMetaDataAnalytics, device::INotificationTip>(Lifetime::Singleton);
  builder.Register<LoseGameplayState, ILoseGameplayScreenPresenter, app::ReturnToMenuConfirmedTrigger,
                   app::ReloadGameSceneTrigger, app::ITransitionScreenService, ILevelProgression,
                   meta::IUserLivesService, meta::IUserInfiniteLivesService, ITopBarGameplayScreenPresenter,
                   IMainGameplayScreenPresenter, app::LivesInventoryTrigger, IGameStartEndAnalyticsService>(
      Lifetime::Singleton);
  builder.Register<SettingsGameplayState, BackwardTrigger, ForwardTrigger, ISettingsGameplayScreenPresenter,
                   app::ReturnToMenuAttemptedTrigger, RestartLevelAttemptedTrigger,
                   Calmorren::Data::IDataSource<app::AppSettingsData>, app::IAppSettingsService>(Lifetime::Singleton);
  builder.Register<SettingsConfirmExitGameplayState, ForwardTrigger, BackwardTrigger,
                   ISettingsConfirmExitGameplayScreenPresenter, meta::IUserLivesService, ILevelProgression,
                   IGameStartEndAnalyticsService>(Lifetime::Singleton);
  builder.Register<SettingsConfirmRestartGameplayState, ForwardTrigger, BackwardTrigger,
                   ISettingsConfirmRestartGameplayScreenPresenter, meta::IUserLivesService, ILevelProgression,
                   IGameStartEndAnalyticsService>(Lifetime::Singleton);

  builder
      .RegisterFactory<GameplayStateComposer>(
          Lifetime::Singleton,
          [](engine::di::IObjectResolver& r) {
            GameplayStates states{r.Resolve<InitialGameplayState>(),
                                  r.Resolve<PrepareMainGameplayState>(),
                                  r.Resolve<MainGameplayState>(),
                                  r.Resolve<WinGameplayState>(),
                                  r.Resolve<LoseGameplayState>(),
                                  r.Resolve<SettingsGameplayState>(),
                                  r.Resolve<SettingsConfirmExitGameplayState>(),
                                  r.Resolve<SettingsConfirmRestartGameplayState>()};
            GameplayLayerTriggers triggers{r.Resolve<BackwardTrigger>(),
                                           r.Resolve<ForwardTrigger>(),
                                           r.Resolve<app::WinTrigger>(),
                                           r.Resolve<app::SettingsGameplayTrigger>(),
                                           r.Resolve<app::ReturnToMenuAttemptedTrigger>(),
                                           r.Resolve<RestartLevelAttemptedTrigger>(),
                                           r.Resolve<app::GlimoShopTrigger>()};
            return std::make_shared<GameplayStateComposer>(
                std::move(states), std::move(triggers), r.Resolve<::flow::AppStateMachine>(),
                r.Resolve<GlimoShopOverlayLayer>(), r.Resolve<GlimoLoseOfferPurchaseLayer>(),
                r.Resolve<analytics::IAnalyticsService>());
          })
      .AsImplementedInterfaces()
      .AsSelf();
}

}  // namespace level::gameplay

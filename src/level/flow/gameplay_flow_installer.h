#pragma once

#include "engine/di/container_builder.h"

namespace level::gameplay {

// Registers the level's flow in the gameplay scene's scope: the level's
// shop layers, the triggers and states of "Gameplay Layer", and the
// composer that pushes the layer once the scope is built.
//
// The scope (or the application scope above it) must give:
// - ILevelScopeInstaller (transient: a fresh one per level), ILevelLoader,
//   IChapterService, ILevelProgression, IGameStartEndAnalyticsService;
// - shop::IShopOverlayPresenter (the level's own), Calmorren::Shop::
//   IShopStateFactory, IShopControllerFactory, ShopViewSources,
//   shop::ILoseOfferService, shop::IRewardsManager, INetworkStateProvider,
//   the no-internet view's AssetSource;
// - from the application: AppStateMachine, the app triggers (back,
//   return-to-menu-attempted/-confirmed, reload-game-scene, lives-inventory,
//   lose-offer-purchase/-completed, GlimoShopTrigger), ITransitionScreenService,
//   GameCamera, the meta, analytics, ads and device services the states take.
class GameplayStateInstaller {
 public:
  static void Install(engine::di::ContainerBuilder& builder);
};

class GameplayFlowInstaller {
 public:
  static void Install(engine::di::ContainerBuilder& builder) {
    InstallUiPresenters(builder);
    GameplayStateInstaller::Install(builder);
  }
  // The in-level screens' presenters, then the level's own shop-overlay
  // and lose-offer layers.
  static void InstallUiPresenters(engine::di::ContainerBuilder& builder);
  // The presenters of the in-level screens, each also under the interface
  // the level's states take it by. They need level::screens::
  // GameplayScreenHandles, app::UiSafeAreaService, meta::CoinsWidgetPresenter,
  // meta::LivesWidgetPresenter, Calmorren::Quarn::IGlimoShopLoseOfferPresenter,
  // device::IHapticService, devtools::IDebugService and
  // IDebugLevelSwitchingService, Calmorren::AppInfo::IAppInfoProvider and
  // IDataSource<app::GameEndFlow> besides the services named above.
  static void InstallScreenPresenters(engine::di::ContainerBuilder& builder);
};

}  // namespace level::gameplay

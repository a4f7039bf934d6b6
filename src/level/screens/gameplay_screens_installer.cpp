/*
 * Fills the gameplay scope with the presenters of the in-level screens and registers the prefabs
 * those screens are built from. Each presenter is a singleton made by a factory that takes its
 * services from the resolver and passes them on, mostly by reference. GameplayScreenHandles is the
 * shared piece: every factory passes it in, and each presenter picks its own handle from it. The
 * debug overlay also depends on two presenters registered here, the main screen's and the top
 * bar's, so those two must not come to depend on the overlay.
 */
#include "level/screens/gameplay_screens_installer.h"

#include <memory>

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "app/api/game_end_flow.h"
#include "app/api/win_trigger.h"
#include "backend/api/i_app_info_provider.h"
#include "devtools/api/i_debug_level_switching_service.h"
#include "devtools/api/i_debug_service.h"
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/confirm_dialog_presenter.h"
#include "level/screens/debug_gameplay_screen_presenter.h"
#include "level/screens/lose_gameplay_screen_presenter.h"
#include "level/screens/main_gameplay_screen_presenter.h"
#include "level/screens/power_up_shuffle_gameplay_screen_presenter.h"
#include "level/screens/settings_gameplay_screen_presenter.h"
#include "level/screens/top_bar_gameplay_screen_presenter.h"
#include "level/screens/win_gameplay_screen_presenter.h"
#include "meta/api/i_user_coins_service.h"

namespace level::screens {
namespace {

using engine::di::IObjectResolver;
using engine::di::Lifetime;

// Presenters hold their services by reference; the scope keeps its
// singletons alive as long as the presenters.
template <class T>
T& Ref(IObjectResolver& resolver) {
  // The pointer returned by Resolve is gone once this statement ends, and only the plain reference
  // goes on. It stays valid because the scope still owns the object. A service registered to give
  // a new, unshared object on each Resolve would leave the presenter with a dangling reference.
  return *resolver.Resolve<T>();
}

// A plain function pointer, which a lambda converts to only when it captures nothing. The
// factories below therefore cannot hold on to the builder or to other locals of Install, and must
// get everything through the resolver argument.
template <class T>
using Factory = std::shared_ptr<T> (*)(IObjectResolver&);

// Works on prefab registration outside the container, which is why no builder is passed. The lose
// screen's function, for example, stores its build function in engine::PrefabRegistry under
// "Gameplay/LoseGameplayScreen". A handle's key from the JSON asset has to match such a name for
// its screen to be found.
void RegisterPrefabs() {
  RegisterMainGameplayScreenPrefabs();
  RegisterTopBarGameplayScreenPrefab();
  RegisterBottomBarGameplayScreenPrefab();
  RegisterPowerUpShuffleGameplayScreenPrefab();
  RegisterWinGameplayScreenPrefab();
  RegisterLoseGameplayScreenPrefab();
  RegisterSettingsGameplayScreenPrefab();
  RegisterConfirmDialogPrefabs();
  RegisterDebugGameplayScreenPrefab();
}

}  // namespace

// Prefabs go first, so they are in place before a presenter from this scope can ask its handle for
// a screen. The registrations that follow name both the concrete presenter, which the factory
// makes, and the types given to As, under which others resolve it.
void GameplayScreensInstaller::Install(engine::di::IContainerBuilder& builder) {
  RegisterPrefabs();
  // Offered under two types from one registration, so code that resolves either one goes through
  // the same factory. The bottom bar below does the same.
  builder
      .RegisterFactory<MainGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<MainGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<MainGameplayScreenPresenter>(Ref<GameplayScreenHandles>(r), Ref<app::GameCamera>(r),
                                                                 Ref<app::UiSafeAreaService>(r));
          }})
      .As<level::IMainGameplayScreenPresenter, level::MainGameplayScreenPresenter>();
  builder
      .RegisterFactory<BackgroundGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<BackgroundGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<BackgroundGameplayScreenPresenter>(Ref<GameplayScreenHandles>(r),
                                                                       Ref<app::GameCamera>(r));
          }})
      .As<level::IBackgroundGameplayScreenPresenter>();
  builder
      .RegisterFactory<TopBarGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<TopBarGameplayScreenPresenter>{[](IObjectResolver& r) {
            // The coin widget's presenter is the bar's own; it lives as long.
            struct Held {
              // Members are destroyed in reverse order, so the presenter declared after this
              // pointer goes first. The widget presenter it was given is then still alive while
              // the bar's destructor runs.
              std::shared_ptr<meta::CoinsWidgetPresenter> coins;
              TopBarGameplayScreenPresenter presenter;
            };
            // Resolved once into a local, because the pointer kept in Held and the *coins passed
            // to the bar must be the same object.
            auto coins = r.Resolve<meta::CoinsWidgetPresenter>();
            // The bar's presenter is first built inside a temporary Held and then moved into the
            // shared one. It must therefore stay movable, and its constructor must not hand out
            // its own address, which would point into the temporary.
            auto held = std::make_shared<Held>(Held{
                coins,
                TopBarGameplayScreenPresenter(
                    Ref<GameplayScreenHandles>(r),
                    {Ref<app::GameCamera>(r), Ref<app::UiSafeAreaService>(r), Ref<ILevelProgression>(r), *coins,
                     Ref<app::SettingsGameplayTrigger>(r), Ref<app::GlimoShopTrigger>(r), Ref<meta::AudioService>(r),
                     Ref<device::IHapticService>(r), Ref<analytics::IAnalyticsService>(r)})});
            // This shared_ptr points at the inner presenter but shares ownership of the whole
            // Held. Callers see a plain presenter, and the last copy to go frees the bar and its
            // hold on the coin widget's presenter together.
            return std::shared_ptr<TopBarGameplayScreenPresenter>(held, &held->presenter);
          }})
      .As<level::ITopBarGameplayScreenPresenter>();
  builder
      .RegisterFactory<BottomBarGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<BottomBarGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<BottomBarGameplayScreenPresenter>(Ref<GameplayScreenHandles>(r),
                                                                      Ref<app::GameCamera>(r));
          }})
      .As<level::IBottomBarGameplayScreenPresenter, level::BottomBarGameplayScreenPresenter>();
  // Resolved by its concrete type only; no interface is offered for this one.
  builder
      .RegisterFactory<PowerUpShuffleGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<PowerUpShuffleGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<PowerUpShuffleGameplayScreenPresenter>(Ref<GameplayScreenHandles>(r),
                                                                           Ref<app::GameCamera>(r));
          }})
      .As<level::PowerUpShuffleGameplayScreenPresenter>();
  // From here to the restart confirmation the camera comes before the handles, the reverse of the
  // registrations above. The order follows each presenter's constructor.
  builder
      .RegisterFactory<WinGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<WinGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<WinGameplayScreenPresenter>(
                Ref<app::GameCamera>(r), Ref<GameplayScreenHandles>(r), Ref<meta::IUserProgression>(r),
                Ref<meta::AudioService>(r), Ref<device::IHapticService>(r),
                Ref<Calmorren::Data::IDataSource<app::GameEndFlow>>(r));
          }})
      .As<level::IWinGameplayScreenPresenter>();
  builder
      .RegisterFactory<LoseGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<LoseGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<LoseGameplayScreenPresenter>(
                Ref<app::GameCamera>(r), Ref<GameplayScreenHandles>(r), Ref<meta::IUserProgression>(r),
                Ref<analytics::IAnalyticsService>(r), Ref<meta::AudioService>(r), Ref<device::IHapticService>(r),
                Ref<meta::IUserCoinsService>(r));
          }})
      .As<level::ILoseGameplayScreenPresenter>();
  builder
      .RegisterFactory<SettingsGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<SettingsGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<SettingsGameplayScreenPresenter>(
                Ref<app::GameCamera>(r), Ref<devtools::IDebugService>(r), Ref<GameplayScreenHandles>(r),
                Ref<Calmorren::AppInfo::IAppInfoProvider>(r), Ref<meta::AudioService>(r),
                Ref<device::IHapticService>(r), Ref<app::UiSafeAreaService>(r));
          }})
      .As<level::ISettingsGameplayScreenPresenter>();
  // The exit and restart confirmations take the same four services but are registered apart, so
  // each is resolved through its own interface.
  builder
      .RegisterFactory<SettingsConfirmExitGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<SettingsConfirmExitGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<SettingsConfirmExitGameplayScreenPresenter>(
                Ref<app::GameCamera>(r), Ref<GameplayScreenHandles>(r), Ref<meta::AudioService>(r),
                Ref<device::IHapticService>(r));
          }})
      .As<level::ISettingsConfirmExitGameplayScreenPresenter>();
  builder
      .RegisterFactory<SettingsConfirmRestartGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<SettingsConfirmRestartGameplayScreenPresenter>{[](IObjectResolver& r) {
            return std::make_shared<SettingsConfirmRestartGameplayScreenPresenter>(
                Ref<app::GameCamera>(r), Ref<GameplayScreenHandles>(r), Ref<meta::AudioService>(r),
                Ref<device::IHapticService>(r));
          }})
      .As<level::ISettingsConfirmRestartGameplayScreenPresenter>();
  builder
      .RegisterFactory<DebugGameplayScreenPresenter>(
          Lifetime::Singleton, Factory<DebugGameplayScreenPresenter>{[](IObjectResolver& r) {
            // DebugOverlayServices is filled by position, so this list must keep the order of the
            // struct's fields. The last two need the most care: both fields are
            // IGameplayScreenPresenter references, so swapping the main and top bar presenters
            // would still compile. Resolving them here also means that making the overlay's
            // presenter needs both of theirs.
            return std::make_shared<DebugGameplayScreenPresenter>(
                Ref<GameplayScreenHandles>(r),
                DebugOverlayServices{Ref<devtools::IDebugLevelSwitchingService>(r), Ref<devtools::IDebugService>(r),
                                     Ref<app::UiSafeAreaService>(r), Ref<app::GameCamera>(r), Ref<app::WinTrigger>(r),
                                     Ref<app::LoseRevivableTrigger>(r), Ref<app::ReloadGameSceneTrigger>(r),
                                     Ref<meta::IUserProgression>(r), Ref<ILevelProgression>(r),
                                     Ref<level::IMainGameplayScreenPresenter>(r),
                                     Ref<level::ITopBarGameplayScreenPresenter>(r)});
          }})
      .As<level::IDebugGameplayScreenPresenter>();
}

}  // namespace level::screens

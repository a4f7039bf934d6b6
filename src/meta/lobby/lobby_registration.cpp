/*
 * Wires the lobby into the container: prefabs first, then the two post-level sequences, then
 * services, widget presenters and the presenters of the lobby's screens. Registration only records
 * how to build things; the factories run when a type is resolved. The sequences are registered
 * under their common interface and the menu presenter's factory collects them with All, so a
 * further sequence needs its own registration and no change to that factory.
 */
#include "meta/lobby/lobby_registration.h"

#include "analytics/api/i_analytics_service.h"
#include "app/api/app_triggers.h"
#include "app/api/i_transition_screen_service.h"
#include "app/api/menu_sequences_config.h"
#include "engine/runtime/log.h"
#include "meta/chest/level_chest_screen_presenter.h"
#include "meta/lobby/ads_button.h"
#include "meta/lobby/level_progress_menu_sequence.h"
#include "meta/lobby/level_win_coins_menu_sequence.h"
#include "meta/lobby/menu_screen_presenter.h"
#include "meta/lobby/popup_no_more_levels.h"
#include "meta/services/app_settings_service.h"
#include "meta/services/user_profile_service.h"

namespace meta {

using engine::di::IObjectResolver;
using engine::di::Lifetime;
using engine::di::MakeBorrowing;
using engine::di::Ref;
template <class T>
using Source = Calmorren::Data::IDataSource<T>;

void RegisterLobbyPrefabs() {
  RegisterMenuScreenPrefab();
  RegisterBottomBarMenuScreenPrefab();
  RegisterNotificationTipScreenPrefab();
  RegisterPopupNoMoreLevelsAvailablePrefab();
  RegisterLevelChestScreenPrefab();
}

void RegisterLobbySequences(engine::di::ContainerBuilder& builder) {
  // The factory lambda shares ownership of this source, so it outlives the function and is there
  // whenever the presenter is built.
  auto chestScreens = std::make_shared<flow::AssetSource<LevelChestScreen>>(
      flow::AssetSource<LevelChestScreen>::FromKey(std::string(kLevelChestScreenPrefab)));
  builder.RegisterFactory<LevelChestScreenPresenter>(Lifetime::Singleton, [chestScreens](IObjectResolver& r) {
    return MakeBorrowing<LevelChestScreenPresenter, Ref<app::GameCamera>, Ref<meta::AudioService>,
                         Ref<device::IHapticService>>(
        r, [&chestScreens](auto&... services) { return LevelChestScreenPresenter(chestScreens, services...); });
  });
  // A failed load is not fatal: it is logged and a default configuration is used. The load runs
  // anew for each sequence built, so one failing source can be logged twice per scope.
  const auto priorities = [](IObjectResolver& r) {
    const auto loaded = r.Resolve<Source<app::MenuSequencesConfig>>()->Load();
    if (!loaded.Result) engine::Log::Error("Lobby sequences: no sequence priorities; all play at 0");
    return loaded.Result.value_or(app::MenuSequencesConfig{});
  };
  // Each sequence gets a store of its own. They still share the record, because a store keeps only
  // the source and reads it on every use.
  const auto lastSeen = [](IObjectResolver& r) {
    return LastSeenProgressStore(r.Resolve<Calmorren::Data::IMutableDataSource<app::LastSeenProgress>>());
  };
  builder
      .RegisterFactory<LevelProgressMenuSequence>(
          Lifetime::Scoped,
          [priorities, lastSeen](IObjectResolver& r) {
            // The services arrive in the order of this list and fill LevelProgressServices by
            // position, so the list has to follow the struct's field order. A dependency added to
            // one goes at the same place in the other.
            return MakeBorrowing<LevelProgressMenuSequence, Ref<IUserProgression>, Ref<app::ITransitionScreenService>,
                                 Ref<widgets::LevelChestWidgetPresenter>, Ref<services::LevelChestService>,
                                 Ref<LevelChestScreenPresenter>, Ref<IGlimoRewardsService>, Ref<IUserCoinsService>,
                                 Ref<analytics::IAnalyticsService>>(r, [&](auto&... services) {
              return LevelProgressMenuSequence(lastSeen(r), priorities(r), LevelProgressServices{services...});
            });
          })
      .As<IMenuSequence>();
  builder
      .RegisterFactory<LevelWinCoinsMenuSequence>(
          Lifetime::Scoped,
          [priorities, lastSeen](IObjectResolver& r) {
            return MakeBorrowing<LevelWinCoinsMenuSequence, Ref<IUserCoinsService>, Ref<app::ITransitionScreenService>>(
                r,
                [&](auto&... services) { return LevelWinCoinsMenuSequence(lastSeen(r), priorities(r), services...); });
          })
      .As<IMenuSequence>();
}

// `screens` is a by-value bundle of references and is gone once this returns. The factories below
// capture the asset source a member refers to, not the bundle, so they stay valid for as long as
// the sources live.
void RegisterLobby(engine::di::ContainerBuilder& builder, LobbyScreens screens, app::LevelChestsConfig builtInChests) {
  RegisterLobbyPrefabs();
  RegisterLobbySequences(builder);
  builder.Register<services::UserProfileService, Source<app::UserProfile>>(Lifetime::Singleton)
      .As<app::IUserProfileService>();
  builder
      .Register<services::AppSettingsService, Source<app::AppSettingsData>, Ref<meta::AudioService>,
                Ref<device::IHapticService>>(Lifetime::Singleton)
      .As<app::IAppSettingsService>();
  // The built-in chests are captured by copy, since the parameter no longer exists when the
  // factory runs.
  builder.RegisterFactory<services::LevelChestService>(Lifetime::Scoped, [builtInChests](IObjectResolver& r) {
    return std::make_shared<services::LevelChestService>(r.Resolve<Source<app::LevelChestsConfig>>(), builtInChests);
  });
  builder.Register<widgets::LevelChestWidgetPresenter, Ref<services::LevelChestService>>(Lifetime::Scoped);
  // Transient, so each consumer gets its own. The menu presenter does not resolve this type: its
  // factory constructs its coin and lives presenters directly, so a new constructor dependency has
  // to be passed there as well.
  builder
      .Register<widgets::CoinsWidgetPresenter, Ref<IUserCoinsService>, Ref<meta::AudioService>,
                Ref<device::IHapticService>>(Lifetime::Transient)
      .As<meta::CoinsWidgetPresenter>()
      .AsSelf();
  builder
      .Register<widgets::LivesWidgetPresenter, Ref<IUserLivesService>, Ref<IUserInfiniteLivesService>,
                Ref<UserLivesRestorer>>(Lifetime::Transient)
      .As<meta::LivesWidgetPresenter>()
      .AsSelf();
  builder
      .RegisterFactory<NotificationTipService>(
          Lifetime::Singleton,
          [&screens = screens.tip](IObjectResolver&) { return std::make_shared<NotificationTipService>(screens); })
      .As<device::INotificationTip>();
  builder.Register<RewardedAdsButtonPresenter, ads::IAdManager, Calmorren::Network::INetworkStateProvider,
                   foundation::IUnityEventsService>(Lifetime::Transient);
  builder.Register<InterstitialAdsButtonPresenter, ads::IAdManager, Calmorren::Network::INetworkStateProvider,
                   foundation::IUnityEventsService>(Lifetime::Transient);
  builder
      .RegisterFactory<BottomBarMenuPresenter>(
          Lifetime::Singleton,
          [&screens = screens.bottomBar](IObjectResolver& r) {
            // The two triggers come first and are taken by name for the tab resolver; whatever
            // follows them fills BottomBarServices by position.
            return MakeBorrowing<BottomBarMenuPresenter, Ref<app::GlimoShopTrigger>,
                                 Ref<app::ReturnToMenuConfirmedTrigger>, Ref<app::GameCamera>, Ref<meta::AudioService>,
                                 Ref<device::IHapticService>, Ref<analytics::IAnalyticsService>>(
                r, [&screens](auto& shop, auto& menu, auto&... services) {
                  return BottomBarMenuPresenter(screens, DefaultBottomBarMenuTabConfigs(),
                                                BottomBarTabToTriggerResolver(shop, menu),
                                                BottomBarServices{services...});
                });
          })
      .As<IBottomBarMenuPresenter>()
      .AsSelf();
  builder
      .RegisterFactory<MenuScreenPresenter>(
          Lifetime::Singleton,
          [&screens = screens.menu](IObjectResolver& r) {
            // The arguments are named here because they go to different places: `audio` and
            // `haptics`, for instance, serve both the menu services and the coin widget. The
            // lambda's parameters have to keep the order of this list. `portraits` and `sequences`
            // are taken by value so that they can be moved into the presenter.
            return MakeBorrowing<MenuScreenPresenter, Ref<device::IHapticService>, Ref<app::IUserProfileService>,
                                 Source<app::PortraitSprites>, Ref<BottomBarMenuPresenter>, Ref<meta::AudioService>,
                                 Ref<IUserProgression>, Ref<app::GameCamera>, Ref<app::UiSafeAreaService>,
                                 Ref<IUserCoinsService>, Ref<IUserLivesService>, Ref<IUserInfiniteLivesService>,
                                 Ref<UserLivesRestorer>, engine::di::All<IMenuSequence>>(
                r, [&screens](auto& haptics, auto& profile, auto portraits, auto& bottomBar, auto& audio,
                              auto& progression, auto& camera, auto& safeArea, auto& coins, auto& lives,
                              auto& infiniteLives, auto& restorer, auto sequences) {
                  return MenuScreenPresenter(
                      MenuScreenServices{haptics, profile, std::move(portraits), bottomBar, audio, progression, screens,
                                         camera, safeArea},
                      std::make_unique<widgets::CoinsWidgetPresenter>(coins, audio, haptics),
                      std::make_unique<widgets::LivesWidgetPresenter>(lives, infiniteLives, restorer),
                      std::move(sequences));
                });
          })
      .As<IMenuScreenPresenter>()
      .AsSelf();
}

}  // namespace meta

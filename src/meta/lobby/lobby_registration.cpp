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
  auto chestScreens = std::make_shared<flow::AssetSource<LevelChestScreen>>(
      flow::AssetSource<LevelChestScreen>::FromKey(std::string(kLevelChestScreenPrefab)));
  builder.RegisterFactory<LevelChestScreenPresenter>(Lifetime::Singleton, [chestScreens](IObjectResolver& r) {
    return std::make_shared<LevelChestScreenPresenter>(chestScreens, *r.Resolve<app::GameCamera>(),
                                                       *r.Resolve<meta::AudioService>(),
                                                       *r.Resolve<device::IHapticService>());
  });
  const auto priorities = [](IObjectResolver& r) {
    const auto loaded = r.Resolve<Source<app::MenuSequencesConfig>>()->Load();
    if (!loaded.Result) engine::Log::Error("Lobby sequences: no sequence priorities; all play at 0");
    return loaded.Result.value_or(app::MenuSequencesConfig{});
  };
  const auto lastSeen = [](IObjectResolver& r) {
    return LastSeenProgressStore(r.Resolve<Calmorren::Data::IMutableDataSource<app::LastSeenProgress>>());
  };
  builder
      .RegisterFactory<LevelProgressMenuSequence>(
          Lifetime::Scoped,
          [priorities, lastSeen](IObjectResolver& r) {
            return std::make_shared<LevelProgressMenuSequence>(
                lastSeen(r), priorities(r),
                LevelProgressServices{*r.Resolve<IUserProgression>(), *r.Resolve<app::ITransitionScreenService>(),
                                      *r.Resolve<widgets::LevelChestWidgetPresenter>(),
                                      *r.Resolve<services::LevelChestService>(),
                                      *r.Resolve<LevelChestScreenPresenter>(), *r.Resolve<IGlimoRewardsService>(),
                                      *r.Resolve<IUserCoinsService>(), *r.Resolve<analytics::IAnalyticsService>()});
          })
      .As<IMenuSequence>();
  builder
      .RegisterFactory<LevelWinCoinsMenuSequence>(Lifetime::Scoped,
                                                  [priorities, lastSeen](IObjectResolver& r) {
                                                    return std::make_shared<LevelWinCoinsMenuSequence>(
                                                        lastSeen(r), priorities(r), *r.Resolve<IUserCoinsService>(),
                                                        *r.Resolve<app::ITransitionScreenService>());
                                                  })
      .As<IMenuSequence>();
}

void RegisterLobby(engine::di::ContainerBuilder& builder, LobbyScreens screens, app::LevelChestsConfig builtInChests) {
  RegisterLobbyPrefabs();
  RegisterLobbySequences(builder);
  builder.Register<services::UserProfileService, Source<app::UserProfile>>(Lifetime::Singleton)
      .As<app::IUserProfileService>();
  builder
      .RegisterFactory<services::AppSettingsService>(Lifetime::Singleton,
                                                     [](IObjectResolver& r) {
                                                       return std::make_shared<services::AppSettingsService>(
                                                           r.Resolve<Source<app::AppSettingsData>>(),
                                                           *r.Resolve<meta::AudioService>(),
                                                           *r.Resolve<device::IHapticService>());
                                                     })
      .As<app::IAppSettingsService>();
  builder.RegisterFactory<services::LevelChestService>(Lifetime::Scoped, [builtInChests](IObjectResolver& r) {
    return std::make_shared<services::LevelChestService>(r.Resolve<Source<app::LevelChestsConfig>>(), builtInChests);
  });
  builder.RegisterFactory<widgets::LevelChestWidgetPresenter>(Lifetime::Scoped, [](IObjectResolver& r) {
    return std::make_shared<widgets::LevelChestWidgetPresenter>(*r.Resolve<services::LevelChestService>());
  });
  builder
      .RegisterFactory<widgets::CoinsWidgetPresenter>(Lifetime::Transient,
                                                      [](IObjectResolver& r) {
                                                        return std::make_shared<widgets::CoinsWidgetPresenter>(
                                                            *r.Resolve<IUserCoinsService>(),
                                                            *r.Resolve<meta::AudioService>(),
                                                            *r.Resolve<device::IHapticService>());
                                                      })
      .As<meta::CoinsWidgetPresenter>()
      .AsSelf();
  builder.RegisterFactory<widgets::LivesWidgetPresenter>(Lifetime::Transient, [](IObjectResolver& r) {
    return std::make_shared<widgets::LivesWidgetPresenter>(
        *r.Resolve<IUserLivesService>(), *r.Resolve<IUserInfiniteLivesService>(), *r.Resolve<UserLivesRestorer>());
  });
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
            return std::make_shared<BottomBarMenuPresenter>(
                screens, DefaultBottomBarMenuTabConfigs(),
                BottomBarTabToTriggerResolver(*r.Resolve<app::GlimoShopTrigger>(),
                                              *r.Resolve<app::ReturnToMenuConfirmedTrigger>()),
                BottomBarServices{*r.Resolve<app::GameCamera>(), *r.Resolve<meta::AudioService>(),
                                  *r.Resolve<device::IHapticService>(), *r.Resolve<analytics::IAnalyticsService>()});
          })
      .As<IBottomBarMenuPresenter>()
      .AsSelf();
  builder
      .RegisterFactory<MenuScreenPresenter>(
          Lifetime::Singleton,
          [&screens = screens.menu](IObjectResolver& r) {
            MenuScreenServices services{*r.Resolve<device::IHapticService>(),
                                        *r.Resolve<app::IUserProfileService>(),
                                        r.Resolve<Source<app::PortraitSprites>>(),
                                        *r.Resolve<BottomBarMenuPresenter>(),
                                        *r.Resolve<meta::AudioService>(),
                                        *r.Resolve<IUserProgression>(),
                                        screens,
                                        *r.Resolve<app::GameCamera>(),
                                        *r.Resolve<app::UiSafeAreaService>()};
            return std::make_shared<MenuScreenPresenter>(
                services,
                std::make_unique<widgets::CoinsWidgetPresenter>(*r.Resolve<IUserCoinsService>(),
                                                                *r.Resolve<meta::AudioService>(),
                                                                *r.Resolve<device::IHapticService>()),
                std::make_unique<widgets::LivesWidgetPresenter>(*r.Resolve<IUserLivesService>(),
                                                                *r.Resolve<IUserInfiniteLivesService>(),
                                                                *r.Resolve<UserLivesRestorer>()),
                r.ResolveAll<IMenuSequence>());
          })
      .As<IMenuScreenPresenter>()
      .AsSelf();
}

}  // namespace meta

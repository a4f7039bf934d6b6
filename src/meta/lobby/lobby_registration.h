#pragma once

#include "app/api/level_chests_config.h"
#include "engine/di/container_builder.h"
#include "flow/asset_source.h"
#include "meta/lobby/bottom_bar_menu_screen.h"
#include "meta/lobby/menu_screen.h"
#include "meta/lobby/notification_tip.h"

namespace meta {

// Registers the lobby in the application scope and its screens' prefabs.
//
// `screens` are the application's MenuScreenHandle,
// BottomBarMenuScreenHandle and NotificationTipScreenHandle (keyed to
// kMenuScreenPrefab, kBottomBarMenuScreenPrefab and
// kNotificationTipScreenPrefab); they outlive the scope built.
//
// Needs these registered by the caller: app::GameCamera, app::UiSafeAreaService,
// device::IHapticService, meta::AudioService, meta::IUserCoinsService,
// meta::IUserLivesService, meta::IUserInfiniteLivesService,
// meta::UserLivesRestorer, meta::IUserProgression,
// analytics::IAnalyticsService, app::GlimoShopTrigger,
// app::ReturnToMenuConfirmedTrigger and the data sources
// IDataSource<app::UserProfile> (its default made once per run),
// IDataSource<app::AppSettingsData>, IDataSource<app::PortraitSprites> and
// IDataSource<app::LevelChestsConfig>; for the ad buttons ads::IAdManager,
// Calmorren::Network::INetworkStateProvider and
// foundation::IUnityEventsService; for the post-level sequences
// app::ITransitionScreenService, meta::IGlimoRewardsService,
// IMutableDataSource<app::LastSeenProgress> and
// IDataSource<app::MenuSequencesConfig>. Every meta::IMenuSequence
// registered plays in the lobby. `builtInChests` replaces a chest
// configuration that lists no milestone.
//
// Registers: the post-level sequences (RegisterLobbySequences),
// meta::MenuScreenPresenter (also as IMenuScreenPresenter),
// meta::BottomBarMenuPresenter (also as IBottomBarMenuPresenter),
// app::IUserProfileService, app::IAppSettingsService,
// services::LevelChestService and widgets::LevelChestWidgetPresenter (one
// per scope),
// NotificationTipService (as device::INotificationTip), and for each
// consumer a new widgets::LivesWidgetPresenter, widgets::CoinsWidgetPresenter (also as
// meta::CoinsWidgetPresenter), RewardedAdsButtonPresenter and
// InterstitialAdsButtonPresenter (the latter two without start-up or
// disposal calls: they read the ad state when a screen attaches a button).
struct LobbyScreens {
  flow::AssetSource<MenuScreen>& menu;
  flow::AssetSource<BottomBarMenuScreen>& bottomBar;
  flow::AssetSource<NotificationTipScreen>& tip;
};
void RegisterLobby(engine::di::ContainerBuilder& builder, LobbyScreens screens, app::LevelChestsConfig builtInChests);

// The post-level sequences under meta::IMenuSequence, the level progress
// first, then the win coins, with the chest screen's presenter
// (meta::LevelChestScreenPresenter) and its screen source.
void RegisterLobbySequences(engine::di::ContainerBuilder& builder);

// The lobby's prefabs alone (tests and captures).
void RegisterLobbyPrefabs();

}  // namespace meta

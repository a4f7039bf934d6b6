#pragma once

#include <memory>

#include "app/api/level_chests_config.h"
#include "app/states/intro_screen.h"
#include "app/states/transition_screen.h"
#include "app/states/version_update_screen.h"
#include "engine/di/container_builder.h"
#include "flow/asset_source.h"
#include "meta/lobby/bottom_bar_menu_screen.h"
#include "meta/lobby/menu_screen.h"
#include "meta/lobby/notification_tip.h"

namespace app {

// The application's screens that exist so far. Waiting for the lobby's
// settings, profile, chest and lives screens and the shop's, without which
// the full list of handles cannot be made; until then each of these is
// registered as its own asset source.
struct AppStartScreenHandles {
  std::shared_ptr<flow::AssetSource<IntroScreen>> IntroScreenHandle;
  std::shared_ptr<flow::AssetSource<TransitionScreen>> TransitionScreenHandle;
  std::shared_ptr<flow::AssetSource<VersionUpdateScreen>> VersionUpdateScreenHandle;
  std::shared_ptr<flow::AssetSource<meta::MenuScreen>> MenuScreenHandle;
  std::shared_ptr<flow::AssetSource<meta::BottomBarMenuScreen>> BottomBarMenuScreenHandle;
  std::shared_ptr<flow::AssetSource<meta::NotificationTipScreen>> NotificationTipScreenHandle;
  // The built-in chests, for a configuration that lists none.
  LevelChestsConfig builtInChests;
};

// The application's flow: its screen handles, the scene loader, the
// app-state machine with its states and triggers, and the lobby's
// presenters.
struct FlowInstaller {
  static void Install(engine::di::IContainerBuilder& builder, const AppStartScreenHandles& appScreenHandles);
  static void InstallUiPresenters(engine::di::IContainerBuilder& builder, const AppStartScreenHandles& screens);
};

}  // namespace app

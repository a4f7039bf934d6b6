#pragma once

#include "engine/di/container_builder.h"

namespace level::screens {

// Registers the in-level screen presenters in the gameplay scope, each as
// the interfaces the gameplay states and the bottle puzzle resolve, and
// their prefabs.
//
// The scope (or one above it) must give: GameplayScreenHandles,
// app::GameCamera, app::UiSafeAreaService, meta::IUserProgression,
// meta::IUserCoinsService, meta::CoinsWidgetPresenter, meta::AudioService,
// device::IHapticService, analytics::IAnalyticsService, ILevelProgression,
// the "game_end_flow" IDataSource<app::GameEndFlow>,
// Calmorren::AppInfo::IAppInfoProvider, devtools::IDebugService,
// devtools::IDebugLevelSwitchingService and the triggers WinTrigger,
// LoseRevivableTrigger, ReloadGameSceneTrigger, SettingsGameplayTrigger and
// GlimoShopTrigger.
class GameplayScreensInstaller {
 public:
  static void Install(engine::di::IContainerBuilder& builder);
};

}  // namespace level::screens

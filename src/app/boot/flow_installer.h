#pragma once

#include <memory>

#include "app/states/intro_screen.h"
#include "app/states/transition_screen.h"
#include "app/states/version_update_screen.h"
#include "engine/di/container_builder.h"
#include "flow/asset_source.h"

namespace app {

// The application's screens that exist so far. Waiting for the lobby's
// screens, without which the full list of handles cannot be made; until
// then each of these is registered as its own asset source.
struct AppStartScreenHandles {
  std::shared_ptr<flow::AssetSource<IntroScreen>> IntroScreenHandle;
  std::shared_ptr<flow::AssetSource<TransitionScreen>> TransitionScreenHandle;
  std::shared_ptr<flow::AssetSource<VersionUpdateScreen>> VersionUpdateScreenHandle;
};

// The application's flow: its screen handles, the scene loader, the
// app-state machine with its states and triggers, and the lobby's
// presenters.
struct FlowInstaller {
  static void Install(engine::di::IContainerBuilder& builder, const AppStartScreenHandles& appScreenHandles);
  static void InstallUiPresenters(engine::di::IContainerBuilder& builder);
};

}  // namespace app

#pragma once

#include <memory>

#include "app/app_screen_handles.h"
#include "engine/di/container_builder.h"

namespace app {

// The application's flow: its screen handles, the scene loader, the
// app-state machine with its states and triggers, and the lobby's
// presenters.
struct FlowInstaller {
  static void Install(engine::di::IContainerBuilder& builder, std::shared_ptr<AppScreenHandles> appScreenHandles);
  static void InstallUiPresenters(engine::di::IContainerBuilder& builder);
};

}  // namespace app

#pragma once

#include "engine/di/container_builder.h"

namespace app {

// The application's triggers and states, then the app-state composer that
// joins them into layers, as singletons of the application scope.
struct StatesInstaller {
  static void Install(engine::di::IContainerBuilder& builder);
};

}  // namespace app

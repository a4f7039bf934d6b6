#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace Calmorren::AppInfo {

// The remote "debug" switch behind IAppInfoProvider::IsDebugMode.
struct DebugConfig {
  bool _isDebugMode = false;
  GLIMO_JSON_RECORD(DebugConfig, GLIMO_JSON_NAMED(_isDebugMode, "enabled"))
};

struct DebugConfigRegistrar {
  static void RegisterRemoteConfig(RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<DebugConfig>("debug", /*isRequired=*/false);
  }
};

}  // namespace Calmorren::AppInfo

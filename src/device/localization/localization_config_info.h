#pragma once

#include "backend/api/config_info.h"
#include "backend/api/remote_config_registry.h"

namespace Calmorren::I2Loc::Proxy::Host {

// Remote "configs.localizations": where the translation sheet is.
struct LocalizationConfigInfo : RemoteConfig::ConfigInfo {
  GLIMO_JSON_RECORD(LocalizationConfigInfo, GLIMO_JSON_FIELD(_url))
};

struct LocalizationConfigInfoRegistrar {
  static void RegisterRemoteConfig(RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<LocalizationConfigInfo>("configs.localizations", true);
  }
};

}  // namespace Calmorren::I2Loc::Proxy::Host

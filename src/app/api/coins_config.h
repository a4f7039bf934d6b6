#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

// The coin balance of a new player.
struct CoinsConfig {
  int startCoins = 0;
  bool operator==(const CoinsConfig&) const = default;
  GLIMO_JSON_RECORD(CoinsConfig, GLIMO_JSON_NAMED(startCoins, "start_coins"))
};

struct CoinsConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<CoinsConfig>("coins");
  }
};

}  // namespace app

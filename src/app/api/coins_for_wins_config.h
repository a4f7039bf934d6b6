#pragma once

#include <vector>

#include "app/api/glimo_reward_config.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

// The win coins of the levels from..to.
struct CoinsForWinsRange {
  int from = 0;
  int to = 0;
  int multiplier = 0;
  std::vector<GlimoRewardConfig> reward;
  bool operator==(const CoinsForWinsRange&) const = default;
  GLIMO_JSON_RECORD(CoinsForWinsRange, GLIMO_JSON_VERBATIM(from), GLIMO_JSON_VERBATIM(to),
                    GLIMO_JSON_VERBATIM(multiplier), GLIMO_JSON_VERBATIM(reward))
};

struct CoinsForWinsConfig {
  std::vector<CoinsForWinsRange> schema;
  bool operator==(const CoinsForWinsConfig&) const = default;
  GLIMO_JSON_RECORD(CoinsForWinsConfig, GLIMO_JSON_VERBATIM(schema))
};

struct CoinsForWinsConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<CoinsForWinsConfig>("coins_for_wins");
  }
};

}  // namespace app

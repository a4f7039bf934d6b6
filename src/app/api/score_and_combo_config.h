#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

struct ScoreAndComboConfig {
  int baseScore = 0;
  int comboFactor = 0;
  int maxScore = 0;
  bool operator==(const ScoreAndComboConfig&) const = default;
  GLIMO_JSON_RECORD(ScoreAndComboConfig, GLIMO_JSON_NAMED(baseScore, "base_score"),
                    GLIMO_JSON_NAMED(comboFactor, "combo_factor"), GLIMO_JSON_NAMED(maxScore, "max_score"))
};

struct ScoreAndComboConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<ScoreAndComboConfig>("configs.score");
  }
};

}  // namespace app

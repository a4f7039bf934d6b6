/*
 * Defines the numbers behind scoring, a base, a combo factor and a maximum, as one remote record.
 * Its checks run under a prefix made from the key constant, and the registrar passes that same
 * constant to the registry.
 */
#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace app {

struct ScoreAndComboConfig {
  static constexpr const char* kRemoteKey = "configs.score";

  int baseScore = 0;
  int comboFactor = 0;
  int maxScore = 0;
  bool operator==(const ScoreAndComboConfig&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    const ScopedPrefix key(result, kRemoteKey);
    // These checks compare each number with 0 and not with one another, so the all-zero default
    // record passes.
    ValidateAtLeast(result, "base_score", baseScore, 0);
    ValidateAtLeast(result, "combo_factor", comboFactor, 0);
    ValidateAtLeast(result, "max_score", maxScore, 0);
  }
  GLIMO_JSON_RECORD(ScoreAndComboConfig, GLIMO_JSON_NAMED(baseScore, "base_score"),
                    GLIMO_JSON_NAMED(comboFactor, "combo_factor"), GLIMO_JSON_NAMED(maxScore, "max_score"))
};

struct ScoreAndComboConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<ScoreAndComboConfig>(ScoreAndComboConfig::kRemoteKey);
  }
};

}  // namespace app

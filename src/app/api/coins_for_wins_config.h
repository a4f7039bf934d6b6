/*
 * Describes win rewards as a list of level ranges, each with a multiplier and its own list of
 * rewards. The outer record opens a prefix for the remote key and then has its ranges checked one
 * after another, each by its own rules. The registrar uses the same key constant, so the
 * registered key and the prefix of reported errors agree.
 */
#pragma once

#include <vector>

#include "app/api/glimo_reward_config.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace app {

// The win coins of the levels from..to.
struct CoinsForWinsRange {
  int from = 0;
  int to = 0;
  int multiplier = 0;
  std::vector<GlimoRewardConfig> reward;
  bool operator==(const CoinsForWinsRange&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    // Levels count from 1, so a default range, which starts at 0, does not pass.
    ValidateAtLeast(result, "from", from, 1);
    // The lower bound is the range's own start: 5..5 is a valid one-level range, while 5..4 is
    // reported.
    ValidateAtLeast(result, "to", to, from);
    ValidateAtLeast(result, "multiplier", multiplier, 0);
    ValidateEach(result, "reward", reward);
  }
  GLIMO_JSON_RECORD(CoinsForWinsRange, GLIMO_JSON_VERBATIM(from), GLIMO_JSON_VERBATIM(to),
                    GLIMO_JSON_VERBATIM(multiplier), GLIMO_JSON_VERBATIM(reward))
};

struct CoinsForWinsConfig {
  static constexpr const char* kRemoteKey = "coins_for_wins";

  std::vector<CoinsForWinsRange> schema;
  bool operator==(const CoinsForWinsConfig&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    const Calmorren::Validation::ScopedPrefix key(result, kRemoteKey);
    Calmorren::Validation::ValidateEach(result, "schema", schema);
  }
  GLIMO_JSON_RECORD(CoinsForWinsConfig, GLIMO_JSON_VERBATIM(schema))
};

struct CoinsForWinsConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<CoinsForWinsConfig>(CoinsForWinsConfig::kRemoteKey);
  }
};

}  // namespace app

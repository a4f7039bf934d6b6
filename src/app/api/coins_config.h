/*
 * Holds the remote record for a new player's starting coins, checks that the amount is not
 * negative, and registers the record type under its key.
 */
#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace app {

// The coin balance of a new player.
struct CoinsConfig {
  static constexpr const char* kRemoteKey = "coins";

  int startCoins = 0;
  bool operator==(const CoinsConfig&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    // Needs a name: an unnamed temporary would be destroyed before the check on the next line
    // runs.
    const Calmorren::Validation::ScopedPrefix key(result, kRemoteKey);
    Calmorren::Validation::ValidateAtLeast(result, "start_coins", startCoins, 0);
  }
  GLIMO_JSON_RECORD(CoinsConfig, GLIMO_JSON_NAMED(startCoins, "start_coins"))
};

struct CoinsConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<CoinsConfig>(CoinsConfig::kRemoteKey);
  }
};

}  // namespace app

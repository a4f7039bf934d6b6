/*
 * Holds the switch for in-level tutorials, off until a config sets it, reads and writes it as
 * JSON, and registers it with remote config under the key "tutorial".
 */
#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

// Whether the in-level tutorials run at all.
struct TutorialConfig {
  bool enableGameTutorial = false;
  bool operator==(const TutorialConfig&) const = default;
  GLIMO_JSON_RECORD(TutorialConfig, GLIMO_JSON_NAMED(enableGameTutorial, "enable_game_tutorial"))
};

struct TutorialConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<TutorialConfig>("tutorial");
  }
};

}  // namespace app

/*
 * Carries a single remote switch for the tutorial, off by default, and registers it; the record
 * has no checks of its own.
 */
#pragma once

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace app {

struct Mechanics {
  bool enableFtueTutorial = false;
  bool operator==(const Mechanics&) const = default;
  GLIMO_JSON_RECORD(Mechanics, GLIMO_JSON_NAMED(enableFtueTutorial, "enable_ftue_tutorial"))
};

struct MechanicsRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    // The key is written here because the struct has no key constant.
    registry.Register<Mechanics>("mechanics");
  }
};

}  // namespace app

#pragma once

namespace Calmorren::RemoteConfig {
class RemoteConfigRegistry;
}

namespace app {

// Binds every remote game configuration record to its key; run once at
// start-up, before the provider initialises.
void RegisterGameRemoteConfigs(Calmorren::RemoteConfig::RemoteConfigRegistry& registry);

}  // namespace app

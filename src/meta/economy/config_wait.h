#pragma once

#include "backend/api/i_remote_config_provider.h"
#include "engine/async/task.h"

namespace meta {

// Completes when a fetched configuration is applied or after 3 s of the
// frame loop, whichever is first.
engine::Task<> AwaitAppliedConfig(Calmorren::RemoteConfig::IRemoteConfigProvider& provider);

}  // namespace meta

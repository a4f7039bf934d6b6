#pragma once

#include <memory>

#include "backend/api/i_remote_config_provider.h"
#include "engine/async/task.h"

namespace app {

// Lets start-up wait a short while for a fetched remote configuration.
class ConfigLoaderTracker {
 public:
  static constexpr double kFetchWaitSeconds = 3.0;

  explicit ConfigLoaderTracker(std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> provider)
      : provider_(std::move(provider)) {}

  // Completes when a fetched document is applied or 3,000 ms of the frame
  // loop's time have passed, whichever is first.
  engine::Task<> AwaitFetchingRemoteConfig();

 private:
  std::shared_ptr<Calmorren::RemoteConfig::IRemoteConfigProvider> provider_;
};

}  // namespace app

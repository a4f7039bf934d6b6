#pragma once

#include <memory>

#include "backend/api/config_info.h"
#include "backend/api/i_remote_config_analytics_event_listener.h"
#include "backend/api/remote_config_definition.h"
#include "backend/remoteconfig/download_result.h"
#include "engine/async/task.h"

namespace Calmorren::RemoteConfig {

// Serves one record type that the configuration document delivers as a
// file hosted elsewhere: downloads it, converts and validates it and
// remembers which url it came from.
class IExternalConfigLoader {
 public:
  virtual ~IExternalConfigLoader() = default;
  // The record in memory, else the one in the download cache; null when
  // neither holds one.
  virtual ConfigRecord Get() = 0;
  virtual engine::Task<DownloadResult> Download(ConfigInfo configInfo) = 0;
  // The stored ConfigInfo of the last accepted file, else the default one.
  [[nodiscard]] virtual ConfigInfo CurrentConfigInfo() = 0;
};

class IExternalConfigLoaderFactory {
 public:
  virtual ~IExternalConfigLoaderFactory() = default;
  virtual std::unique_ptr<IExternalConfigLoader> Create(const RemoteConfigDefinition& definition) = 0;
  // Loaders created from now on report to `listener`; earlier ones keep theirs.
  virtual void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) = 0;
};

}  // namespace Calmorren::RemoteConfig

#pragma once

namespace Calmorren::RemoteConfig {

// How a request for an external configuration file ended.
enum class DownloadResult {
  NoDataChanges = 0,
  DataUpdated = 1,
  DownloadFailed = 2,
  ValidationFailed = 3,
  Cancelled = 4
};

}  // namespace Calmorren::RemoteConfig

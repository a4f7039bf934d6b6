/*
 * Gives the file delivery code its loggers, one helper per area, each asking the factory for a
 * logger tagged with kSdkTag and the area's name.
 */
#pragma once

#include <memory>

#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {

// AssetBundleDownloader writes its refusals and retries here.
inline std::shared_ptr<Logging::ILogger<>> GetAssetBundlesLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "AssetBundles"});
}
inline std::shared_ptr<Logging::ILogger<>> GetDownloadFileModelLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "DownloadFileModel"});
}
inline std::shared_ptr<Logging::ILogger<>> GetCreativeLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "Creative"});
}
inline std::shared_ptr<Logging::ILogger<>> GetPicturesLogger(Logging::ILoggerFactory& factory) {
  return factory.GetLogger({kSdkTag, "Pictures"});
}

}  // namespace Calmorren::LiveOps

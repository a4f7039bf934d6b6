#pragma once

#include <filesystem>
#include <memory>

#include "liveops/core/installer.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// Registers the creative file chain as ILiveOpsFileDownloader (a ready-made
// downloader when one is given) and the containers' shared
// CompositeLiveOpsFilesInUse, which the creative modules join. Building the
// chain prunes the bundle cache to the bundles the manifest cache names.
class LiveOpsQueuedDownloaderInstaller final : public IInstaller {
 public:
  static constexpr const char* kCachedManifestsFilePath = "/LiveOps/CachedAssetBundleManifests.json";
  static constexpr const char* kBundleCacheFolder = "AssetBundles";

  explicit LiveOpsQueuedDownloaderInstaller(std::shared_ptr<ILiveOpsFileDownloader> downloader = nullptr)
      : downloader_(std::move(downloader)) {}
  void Install(ServiceLocator& serviceLocator) override;

 private:
  std::shared_ptr<ILiveOpsFileDownloader> downloader_;
};

}  // namespace Calmorren::LiveOps

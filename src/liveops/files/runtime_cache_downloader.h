/*
 * Puts a map of finished files in front of another downloader and gives each file a weak link back
 * to itself as ILiveOpsFileCache, through which the file can be taken out again.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/logger_factory.h"
#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// One shared file per bundle URL for as long as a creative container uses
// it.
class RuntimeCacheDownloader final : public ILiveOpsFileDownloader,
                                     public ILiveOpsFileCache,
                                     public std::enable_shared_from_this<RuntimeCacheDownloader> {
 public:
  RuntimeCacheDownloader(std::shared_ptr<ILiveOpsFileDownloader> inner, Logging::ILoggerFactory& loggerFactory,
                         std::shared_ptr<const ILiveOpsFilesInUse> filesInUse);

  // Gives null when the inner downloader does, and stores nothing then.
  engine::Task<std::shared_ptr<ILiveOpsFile>> DownloadFileAsync(DownloadFileModel model) override;
  // A file the map does not hold is ignored.
  void RemoveCache(const ILiveOpsFile& file) override;
  // Refers to the live map, so later downloads and removals show through it.
  [[nodiscard]] const std::map<std::string, std::shared_ptr<ILiveOpsFile>>& Cache() const { return cache_; }

 private:
  std::shared_ptr<ILiveOpsFileDownloader> inner_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::shared_ptr<const ILiveOpsFilesInUse> filesInUse_;
  // Keyed by AssetBundleUrl; these strong references keep a file alive until RemoveCache.
  std::map<std::string, std::shared_ptr<ILiveOpsFile>> cache_;
};

}  // namespace Calmorren::LiveOps

#pragma once

#include <memory>
#include <string>

#include "liveops/files/live_ops_file.h"

namespace Calmorren::LiveOps {

// The shared file of one bundle URL in the runtime cache: every load after
// the first gives the first one's template; unloading happens only once no
// creative container uses the file, and then leaves the cache. Holds the
// containers and the cache weakly: they hold their creatives, which hold
// this file.
class CachedLiveOpsFile final : public ILiveOpsFile {
 public:
  CachedLiveOpsFile(std::shared_ptr<ILiveOpsFile> inner, std::weak_ptr<const ILiveOpsFilesInUse> filesInUse,
                    std::weak_ptr<ILiveOpsFileCache> cache)
      : inner_(std::move(inner)), filesInUse_(std::move(filesInUse)), cache_(std::move(cache)) {}

  [[nodiscard]] bool Loaded() const override { return inner_->Loaded(); }
  engine::Task<std::shared_ptr<const engine::ObjectTemplate>> LoadAsync(std::string popupName) override;
  void Unload() override;
  [[nodiscard]] const std::shared_ptr<ILiveOpsFile>& LiveOpsFile() const { return inner_; }

 private:
  std::shared_ptr<ILiveOpsFile> inner_;
  std::weak_ptr<const ILiveOpsFilesInUse> filesInUse_;
  std::weak_ptr<ILiveOpsFileCache> cache_;
  // The first load, shared by every later one.
  std::optional<engine::Task<std::shared_ptr<const engine::ObjectTemplate>>> load_;
};

}  // namespace Calmorren::LiveOps

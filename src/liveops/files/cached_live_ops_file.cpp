/*
 * Shares one load task among callers and ignores Unload while the file is in use.
 */
#include "liveops/files/cached_live_ops_file.h"

namespace Calmorren::LiveOps {

engine::Task<std::shared_ptr<const engine::ObjectTemplate>> CachedLiveOpsFile::LoadAsync(std::string popupName) {
  if (!load_ || !inner_->Loaded()) load_ = inner_->LoadAsync(std::move(popupName));
  // The frame keeps its own task, so an Unload during the await cannot drop it.
  const auto load = *load_;
  co_return co_await load;
}

void CachedLiveOpsFile::Unload() {
  if (const auto filesInUse = filesInUse_.lock(); filesInUse && filesInUse->IsFileUsed(*this)) return;
  if (const auto cache = cache_.lock()) cache->RemoveCache(*this);
  load_.reset();
  inner_->Unload();
}

}  // namespace Calmorren::LiveOps

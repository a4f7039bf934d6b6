/*
 * Wraps another creative container and mirrors in a stored list which creatives came in and were
 * not displayed yet. Enqueueing stores the model's record and subscribes to Displayed before the
 * creative is passed on; that event later removes one record with the same id. Releasing a
 * creative ends its subscription but leaves its record stored.
 */
#include "liveops/creatives/cache_creatives_container_proxy.h"

#include <algorithm>

namespace Calmorren::LiveOps {

void CacheCreativesContainerProxy::EnqueueCreative(std::shared_ptr<Creative> creative) {
  if (creative) {
    CreativesCache cached = dataCache_->LoadData().value_or(CreativesCache{});
    cached.creatives.push_back(creative->Model().Record);
    // With 64 records stored, the 65th makes the erased range one long, so the oldest goes.
    if (cached.creatives.size() > kMaxCreatives)
      cached.creatives.erase(cached.creatives.begin(),
                             cached.creatives.end() - static_cast<std::ptrdiff_t>(kMaxCreatives));
    dataCache_->CacheData(cached);
    // Comes before forwarding, so a display started inside the inner enqueue is noticed too.
    displayed_.insert_or_assign(creative.get(),
                                creative->Displayed.Subscribe([this](Creative& shown) { OnDisplayed(shown); }));
  }
  creativeContainer_->EnqueueCreative(std::move(creative));
}

void CacheCreativesContainerProxy::ReleaseCreative(const Creative& creative) {
  displayed_.erase(&creative);
  creativeContainer_->ReleaseCreative(creative);
}

void CacheCreativesContainerProxy::OnDisplayed(const Creative& creative) {
  const std::int32_t id = creative.Id();
  // Ends this very subscription: nothing of it is used afterwards.
  displayed_.erase(&creative);
  CreativesCache cached = dataCache_->LoadData().value_or(CreativesCache{});
  const auto found = std::find_if(cached.creatives.begin(), cached.creatives.end(),
                                  [&](const Json& record) { return record.value("id", 0) == id; });
  if (found == cached.creatives.end()) return;
  cached.creatives.erase(found);
  dataCache_->CacheData(cached);
}

}  // namespace Calmorren::LiveOps

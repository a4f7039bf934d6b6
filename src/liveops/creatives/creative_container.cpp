#include "liveops/creatives/creative_container.h"

#include <algorithm>

namespace Calmorren::LiveOps {

void CreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
  creatives_.push_back(creative);
  if (creative) CreativeReceived.Raise(*creative);
}

void CreativeContainer::ReleaseCreative(const Creative& creative) {
  const auto found =
      std::find_if(creatives_.begin(), creatives_.end(), [&](const auto& held) { return held.get() == &creative; });
  if (found != creatives_.end()) creatives_.erase(found);
}

bool CreativeContainer::IsFileUsed(const ILiveOpsFile& file) const {
  return std::any_of(creatives_.begin(), creatives_.end(),
                     [&](const auto& creative) { return creative && creative->LiveOpsFile().get() == &file; });
}

void LimitCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
  ++actualCreativesAmount_;
  CreativeContainer::EnqueueCreative(std::move(creative));
  if (actualCreativesAmount_ == creativesLimit_) containerFull_.TrySetResult(true);
}

void LimitCreativeContainer::ReleaseCreative(const Creative& creative) {
  CreativeContainer::ReleaseCreative(creative);
  if (IsFull() && Creatives().empty()) Released.Raise(*this);
}

}  // namespace Calmorren::LiveOps

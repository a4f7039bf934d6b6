/*
 * Holds received creatives in arrival order and tells whether one of them uses a given file. The
 * limited kind also counts arrivals and completes a task at its limit. The piggy bank kind sends
 * each arrival to its first container that is not full, and drops a container when Released fires;
 * its callers wait in GetPiggyCreativeContainer until those arrivals have come.
 */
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
  // Counts arrivals, not held creatives: after two arrivals and one release it is still 2, so a
  // full container never reopens.
  ++actualCreativesAmount_;
  CreativeContainer::EnqueueCreative(std::move(creative));
  if (actualCreativesAmount_ == creativesLimit_) containerFull_.TrySetResult(true);
}

void LimitCreativeContainer::ReleaseCreative(const Creative& creative) {
  CreativeContainer::ReleaseCreative(creative);
  // The IsFull test keeps a container open when its first creative is released before the second
  // arrives.
  if (IsFull() && Creatives().empty()) Released.Raise(*this);
}

const std::vector<std::shared_ptr<Creative>>& PiggyBankCreativeContainer::Creatives() const {
  // Rebuilt at each call, so iterators from an earlier call must not be kept.
  creatives_.clear();
  for (const auto& container : creativeContainers_)
    creatives_.insert(creatives_.end(), container->Creatives().begin(), container->Creatives().end());
  return creatives_;
}

void PiggyBankCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
  const auto open = std::find_if(creativeContainers_.begin(), creativeContainers_.end(),
                                 [](const auto& container) { return !container->IsFull(); });
  if (open != creativeContainers_.end()) (*open)->EnqueueCreative(std::move(creative));
}

void PiggyBankCreativeContainer::ReleaseCreative(const Creative& creative) {
  // A copy: a release may close its container.
  const auto containers = creativeContainers_;
  // The copied pointers also keep a container alive while its own Released event takes it off the
  // list.
  for (const auto& container : containers) container->ReleaseCreative(creative);
}

bool PiggyBankCreativeContainer::IsFileUsed(const ILiveOpsFile& file) const {
  return std::any_of(creativeContainers_.begin(), creativeContainers_.end(),
                     [&](const auto& container) { return container->IsFileUsed(file); });
}

void PiggyBankCreativeContainer::Remove(const LimitCreativeContainer& container) {
  std::erase_if(creativeContainers_, [&](const auto& held) { return held.get() == &container; });
}

engine::Task<std::shared_ptr<CreativeContainer>> PiggyBankCreativeContainer::GetPiggyCreativeContainer() {
  auto container = std::make_shared<LimitCreativeContainer>(kPiggyCreativesAmount);
  released_.push_back(container->Released.Subscribe([this](LimitCreativeContainer& done) { Remove(done); }));
  // Listed before the wait; otherwise EnqueueCreative could not find the container to fill it.
  creativeContainers_.push_back(container);
  co_await container->ContainerFullTask();
  const auto& creatives = container->Creatives();
  // Two nulls would never leave through ReleaseCreative, which matches a creative's address, so
  // the container is removed here.
  if (creatives.size() >= 2 && !creatives[0] && !creatives[1]) {
    Remove(*container);
    co_return std::make_shared<CreativeContainer>();
  }
  co_return container;
}

}  // namespace Calmorren::LiveOps

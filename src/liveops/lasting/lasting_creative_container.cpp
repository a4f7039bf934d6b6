/*
 * Holds the latest list of lasting creatives and fills their slots as built creatives arrive one
 * by one. Each new list and each slotted creative leads to the same check, which raises the two
 * events only when no item lacks a part. Releasing a creative removes its item without raising
 * either event.
 */
#include "liveops/lasting/lasting_creative_container.h"

#include <algorithm>

namespace Calmorren::LiveOps {

void LastingCreativeContainer::EnqueueLastingCreatives(
    const std::vector<std::shared_ptr<LastingCreativeModel>>& models) {
  List collection;
  for (const auto& model : models) collection.push_back(std::make_shared<LastingCreative>(model));
  lastingCreatives_ = std::move(collection);
  // New items have no creatives yet, so this raises the events at once only for an empty list.
  LoadLastingCreatives();
}

// Rebuilds one shared vector at each call, IsFileUsed() included, so a reference kept from an
// earlier call sees its contents change.
const std::vector<std::shared_ptr<Creative>>& LastingCreativeContainer::Creatives() const {
  creatives_.clear();
  if (!lastingCreatives_) return creatives_;
  for (const auto& item : *lastingCreatives_)
    for (const auto& part : {item->Creative(), item->Icon(), item->ShopCreative()})
      if (part) creatives_.push_back(part);
  return creatives_;
}

void LastingCreativeContainer::EnqueueCreative(std::shared_ptr<Creative> creative) {
  if (!lastingCreatives_ || !creative) return;
  // An item's parts share its id, so the model's address tells them apart: for item 7, a creative
  // built from its icon model fails the first slot and fits the second. A late creative of a
  // replaced list fits none, even with an equal id, because its model is another object.
  const auto slot = [&](auto model, auto set) {
    for (const auto& item : *lastingCreatives_) {
      if (static_cast<std::int64_t>(item->Id()) != creative->Id() || (item->Model().*model).get() != &creative->Model())
        continue;
      (item.get()->*set)(creative);
      return true;
    }
    return false;
  };
  if (!slot(&LastingCreativeModel::CreativeModel, &LastingCreative::SetCreative) &&
      !slot(&LastingCreativeModel::IconCreativeModel, &LastingCreative::SetIcon) &&
      !slot(&LastingCreativeModel::ShopCreativeModel, &LastingCreative::SetShopCreative))
    return;
  LoadLastingCreatives();
}

void LastingCreativeContainer::LoadLastingCreatives() {
  if (!lastingCreatives_) return;
  if (!std::all_of(lastingCreatives_->begin(), lastingCreatives_->end(),
                   [](const auto& item) { return item->IsLoaded(); }))
    return;
  // Handlers get their own copy: a close they cause may change the list.
  const List list = *lastingCreatives_;
  LastingCreativesPrepared.Raise(list);
  LastingCreativesLoaded.Raise(list);
}

void LastingCreativeContainer::ReleaseCreative(const Creative& creative) {
  if (!lastingCreatives_) return;
  std::erase_if(*lastingCreatives_, [&](const auto& item) {
    return item->Creative().get() == &creative || item->Icon().get() == &creative ||
           item->ShopCreative().get() == &creative;
  });
}

bool LastingCreativeContainer::IsFileUsed(const ILiveOpsFile& file) const {
  const auto& creatives = Creatives();
  return std::any_of(creatives.begin(), creatives.end(),
                     [&](const auto& creative) { return creative->LiveOpsFile().get() == &file; });
}

}  // namespace Calmorren::LiveOps

#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/event.h"
#include "liveops/creatives/creative_container.h"
#include "liveops/lasting/lasting_creative.h"

namespace Calmorren::LiveOps {

// Slots built creatives into the lasting creatives of the latest list (by
// id and model object); once every one is loaded it raises
// LastingCreativesPrepared, then LastingCreativesLoaded, and again at each
// later arrival while all are loaded. Closing any part of an item drops
// the item.
class LastingCreativeContainer final : public ICreativeContainer, public ILiveOpsFilesInUse {
 public:
  using List = std::vector<std::shared_ptr<LastingCreative>>;

  // A new collection replaces the old one; an empty one is loaded at once.
  void EnqueueLastingCreatives(const std::vector<std::shared_ptr<LastingCreativeModel>>& models);
  // Null before any list arrived.
  [[nodiscard]] const std::optional<List>& LastingCreatives() const { return lastingCreatives_; }

  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override;
  // A creative that fits no slot, or arrives before any list, is dropped.
  void EnqueueCreative(std::shared_ptr<Creative> creative) override;
  void ReleaseCreative(const Creative& creative) override;
  [[nodiscard]] bool IsFileUsed(const ILiveOpsFile& file) const override;

  engine::Event<const List&> LastingCreativesPrepared;
  engine::Event<const List&> LastingCreativesLoaded;

 private:
  void LoadLastingCreatives();

  std::optional<List> lastingCreatives_;
  mutable std::vector<std::shared_ptr<Creative>> creatives_;  // the view Creatives() returns
};

}  // namespace Calmorren::LiveOps

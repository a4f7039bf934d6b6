#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/runtime/event.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/creatives/creative_container.h"

namespace Calmorren::LiveOps {

// The creatives received and not yet shown, as their models' JSON.
struct CreativesCache {
  std::vector<Json> creatives;
  GLIMO_JSON_RECORD(CreativesCache, GLIMO_JSON_NAMED(creatives, "creatives"))
};

// A container that keeps the model of every creative it takes in the cache
// until that creative is shown (the first stored model with its id leaves
// then), so the next run can report the ones never shown. The cache keeps
// the newest kMaxCreatives: it is rewritten whole at every change.
class CacheCreativesContainerProxy final : public ICreativeContainer {
 public:
  static constexpr std::size_t kMaxCreatives = 64;

  CacheCreativesContainerProxy(std::shared_ptr<ICreativeContainer> creativeContainer,
                               std::shared_ptr<IDataCache<CreativesCache>> dataCache)
      : creativeContainer_(std::move(creativeContainer)), dataCache_(std::move(dataCache)) {}

  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override {
    return creativeContainer_->Creatives();
  }
  void EnqueueCreative(std::shared_ptr<Creative> creative) override;
  void ReleaseCreative(const Creative& creative) override;

 private:
  void OnDisplayed(const Creative& creative);

  std::shared_ptr<ICreativeContainer> creativeContainer_;
  std::shared_ptr<IDataCache<CreativesCache>> dataCache_;
  std::map<const Creative*, engine::Subscription> displayed_;
};

}  // namespace Calmorren::LiveOps

#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"
#include "liveops/api/i_triggers_facade.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/request_token.h"
#include "liveops/creatives/creative_container.h"

namespace Calmorren::LiveOps {

// The creatives received and not yet shown, as their models' JSON.
struct CreativesCache {
  std::vector<Json> creatives;
  GLIMO_JSON_RECORD(CreativesCache, GLIMO_JSON_NAMED(creatives, "creatives"))
};

// A container that keeps the model of every creative it holds in the cache
// until the creative is shown.
class CachingCreativeContainer final : public ICreativeContainer {
 public:
  CachingCreativeContainer(std::shared_ptr<ICreativeContainer> inner,
                           std::shared_ptr<IDataCache<CreativesCache>> cache)
      : inner_(std::move(inner)), cache_(std::move(cache)) {}

  [[nodiscard]] const std::vector<std::shared_ptr<Creative>>& Creatives() const override {
    return inner_->Creatives();
  }
  void EnqueueCreative(std::shared_ptr<Creative> creative) override;
  void ReleaseCreative(const Creative& creative) override { inner_->ReleaseCreative(creative); }

 private:
  void Remove(const Json& record);

  std::shared_ptr<ICreativeContainer> inner_;
  std::shared_ptr<IDataCache<CreativesCache>> cache_;
  std::vector<engine::Subscription> displayed_;
};

// After the next init, reports every cached creative as dismissed
// ("creative_dismissed" with its id) and empties the cache; a failed send
// leaves the cache as it was.
class UndisplayedCreativesTracker {
 public:
  static constexpr const char* kCacheFilePath = "/LiveOps/UndisplayedCreatives.json";

  UndisplayedCreativesTracker(std::shared_ptr<ITriggersFacade> triggersFacade,
                              std::shared_ptr<IDataCache<CreativesCache>> cache,
                              std::shared_ptr<RequestToken> initRequestToken, Logging::ILoggerFactory& loggerFactory);
  ~UndisplayedCreativesTracker() { disposed_.Cancel(); }

  void TrackUndisplayedCreatives() { TrackUndisplayedCreativesAsync(disposed_.Token()).Forget(); }
  engine::Task<> TrackUndisplayedCreativesAsync(engine::CancellationToken disposed);

 private:
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  std::shared_ptr<IDataCache<CreativesCache>> cache_;
  std::shared_ptr<RequestToken> initRequestToken_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  engine::CancellationTokenSource disposed_;
};

}  // namespace Calmorren::LiveOps

#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/logger_factory.h"
#include "liveops/api/i_triggers_facade.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/request_token.h"
#include "liveops/creatives/cache_creatives_container_proxy.h"

namespace Calmorren::LiveOps {

// Reports the creatives an earlier run cached and never showed: the cache
// is read when tracking starts, and after the init reply each of those is
// sent as "creative_dismissed" with its id and taken out of the cache.
// Creatives the init reply brings meanwhile stay cached for this run.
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

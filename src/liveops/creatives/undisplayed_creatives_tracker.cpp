/*
 * Reports creatives left in the cache by an earlier run and then removes them from it. The cache
 * is read twice, before and after the wait for the init request, and the difference between the
 * two reads tells old records from new ones.
 */
#include "liveops/creatives/undisplayed_creatives_tracker.h"

#include <algorithm>

#include "liveops/core/live_ops_triggers.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

UndisplayedCreativesTracker::UndisplayedCreativesTracker(std::shared_ptr<ITriggersFacade> triggersFacade,
                                                         std::shared_ptr<IDataCache<CreativesCache>> cache,
                                                         std::shared_ptr<RequestToken> initRequestToken,
                                                         Logging::ILoggerFactory& loggerFactory)
    : triggersFacade_(std::move(triggersFacade)),
      cache_(std::move(cache)),
      initRequestToken_(std::move(initRequestToken)),
      logger_(loggerFactory.GetLogger({kSdkTag, "UndisplayedCreativesTracker"})) {}

engine::Task<> UndisplayedCreativesTracker::TrackUndisplayedCreativesAsync(engine::CancellationToken disposed) {
  const auto earlier = cache_->LoadData();
  co_await initRequestToken_->Task();
  // The destructor cancels this token, so the check must come before the members are used again
  // after the wait.
  disposed.ThrowIfCancellationRequested();
  if (!earlier || earlier->creatives.empty()) co_return;
  for (const Json& record : earlier->creatives) {
    const std::int32_t id = record.value("id", 0);
    Write(logger_->Info(), "Track undisplayed creative " + std::to_string(id) + ".");
    triggersFacade_->SendTrigger(CreativeDismissedTrigger(id));
  }
  CreativesCache now = cache_->LoadData().value_or(CreativesCache{});
  for (const Json& record : earlier->creatives) {
    // Erases one match per earlier record: if one copy was read at the start and two are cached
    // now, one stays.
    const auto found = std::find(now.creatives.begin(), now.creatives.end(), record);
    if (found != now.creatives.end()) now.creatives.erase(found);
  }
  cache_->CacheData(now);
}

}  // namespace Calmorren::LiveOps

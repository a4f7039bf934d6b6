#include "liveops/creatives/undisplayed_creatives_tracker.h"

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
  co_await initRequestToken_->Task();
  disposed.ThrowIfCancellationRequested();
  auto cached = cache_->LoadData();
  if (!cached) co_return;
  for (const Json& record : cached->creatives) {
    const std::int32_t id = record.value("id", 0);
    Write(logger_->Info(), "Track undisplayed creative " + std::to_string(id) + ".");
    triggersFacade_->SendTrigger(BaseTrigger("creative_dismissed", {{"id", id}}));
  }
  cached->creatives.clear();
  cache_->CacheData(cached);
}

}  // namespace Calmorren::LiveOps

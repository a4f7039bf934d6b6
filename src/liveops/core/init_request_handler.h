#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/live_ops_user.h"
#include "liveops/core/posting_request_handler.h"
#include "liveops/core/refused_trigger_isolation.h"
#include "liveops/core/response_distributor.h"
#include "liveops/core/retry_schedule.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

struct InitResponseWithRequest {
  InitResponse Response;
  LiveOpsRequest Request;
};

struct InitRequestServices {
  std::shared_ptr<LiveOpsUser> liveOpsUser;
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<IResponseDistributor<InitResponseWithRequest>> responseDistributor;
  std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
};

// POST "/api/v3/init" with the whole trigger queue until one 2xx reply that
// reads has been distributed. Every attempt builds a fresh request. A
// failed attempt (any other status, an unreadable 2xx body, an exception
// while building, sending or distributing) waits kInitRetrySchedule of
// scaled frame time and tries again, for as long as the handler lives.
// Triggers an attempt refused with 4xx carried are isolated and set aside
// (RefusedTriggerIsolation), so a poison trigger cannot hold init back.
class InitRequestHandler final : public PostingRequestHandler<InitRequestServices> {
 public:
  InitRequestHandler(bool completed, RequestOrder requestOrder, Logging::ILoggerFactory& loggerFactory,
                     Services services);

  // Attempts then read this text as a 2xx reply instead of the server; no
  // attribute is cleared and no trigger released on that path.
  void SetRawInitResponse(std::string rawInitResponse);

 protected:
  engine::Task<> HandleAsync() override;

 private:
  // Whether the attempt's reply was read and distributed.
  engine::Task<bool> AttemptAsync();
  engine::Task<std::optional<InitResponseWithRequest>> SendInitResponse(LiveOpsRequest request);
  std::optional<InitResponseWithRequest> DeserializeRawInitResponse(LiveOpsRequest request) const;

  std::shared_ptr<Logging::ILogger<>> logger_;
  std::optional<std::string> rawInitResponse_;
  RefusedTriggerIsolation isolation_;
};

// Init distributors, in the order the facade lists them.
class InitResponseDistributor final : public IResponseDistributor<InitResponseWithRequest> {
 public:
  explicit InitResponseDistributor(std::shared_ptr<LiveOpsUser> liveOpsUser) : liveOpsUser_(std::move(liveOpsUser)) {}
  void Distribute(const InitResponseWithRequest& response) override;

 private:
  std::shared_ptr<LiveOpsUser> liveOpsUser_;
};

// The reply's creatives and lasting creatives through the campaigns list,
// when it holds at least one of either.
class InitResponseCampaignsDistributor final : public IResponseDistributor<InitResponseWithRequest> {
 public:
  explicit InitResponseCampaignsDistributor(
      std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> campaignResponseDistributor)
      : campaignResponseDistributor_(std::move(campaignResponseDistributor)) {}
  void Distribute(const InitResponseWithRequest& response) override;

 private:
  std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> campaignResponseDistributor_;
};

// "events" and "onboarding_events" into the events cache (null when the
// reply has neither).
class InitResponseEventsDistributor final : public IResponseDistributor<InitResponseWithRequest> {
 public:
  explicit InitResponseEventsDistributor(std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache)
      : dataCache_(std::move(dataCache)) {}
  void Distribute(const InitResponseWithRequest& response) override;

 private:
  std::shared_ptr<IDataCache<EventsCurrentResponse>> dataCache_;
};

}  // namespace Calmorren::LiveOps

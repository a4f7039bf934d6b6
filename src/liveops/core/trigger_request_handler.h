#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/api/i_triggers_facade.h"
#include "liveops/core/i_live_ops_request_creator.h"
#include "liveops/core/live_ops_user.h"
#include "liveops/core/posting_request_handler.h"
#include "liveops/core/refused_trigger_isolation.h"
#include "liveops/core/response_distributor.h"
#include "liveops/core/retry_schedule.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

struct TriggerRequestServices {
  std::shared_ptr<LiveOpsUser> liveOpsUser;
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<IResponseDistributor<LiveOpsCampaignsResponse>> responseDistributor;
  std::shared_ptr<const ILiveOpsRequestCreator<LiveOpsRequest>> requestCreator;
};

// POST "/api/v3/campaigns" with the queued triggers, pass after pass while
// the queue is not empty (the first pass is sent even when it is empty).
// A failed pass ends the invocation, so its token (which the catalogue
// waits for) is free during the pause, and schedules a new invocation
// after kCampaignsRetrySchedule. Triggers refused with 4xx are isolated
// and set aside (RefusedTriggerIsolation). A pass that only the previous
// pass's answer queued (a server answering "creative_received" with the
// creative again) waits kAnswerQueuedPause first, so such a server cannot
// drive the loop flat out.
class TriggerRequestHandler final : public PostingRequestHandler<TriggerRequestServices> {
 public:
  static constexpr Milliseconds kAnswerQueuedPause{1000};

  TriggerRequestHandler(bool completed, RequestOrder requestOrder, Logging::ILoggerFactory& loggerFactory,
                        Services services);

 protected:
  engine::Task<> HandleAsync() override;

 private:
  // AnswerQueuedTriggers: accepted, and only what its answer's distribution
  // queued waits now.
  enum class Outcome { Accepted, AnswerQueuedTriggers, Failed };
  // Passes until the queue is empty or a pass fails.
  engine::Task<> SendAllTriggersLoopAsync();
  engine::Task<Outcome> SendTriggersAsync(std::size_t count);
  engine::Task<> RetryLater(Milliseconds pause);

  std::shared_ptr<Logging::ILogger<>> logger_;
  std::int64_t failures_ = 0;
  RefusedTriggerIsolation isolation_;
  bool retryScheduled_ = false;
};

// Queues triggers on the user state and starts the campaigns handler.
class TriggersFacade final : public ITriggersFacade {
 public:
  TriggersFacade(std::shared_ptr<IRequestHandler> sendTriggersRequestHandler, std::shared_ptr<LiveOpsUser> liveOpsUser,
                 Logging::ILoggerFactory& loggerFactory);

  TriggerRequest SendTrigger(const std::string& name, std::optional<Serialization::Json> arguments) override;
  TriggerRequest SendTrigger(const ILiveOpsTrigger& trigger) override;
  std::vector<TriggerRequest> SendTriggers(const std::vector<const ILiveOpsTrigger*>& triggers) override;
  // Logs "Trigger "name" -> {arguments}" and queues it (null arguments as {}).
  TriggerRequest PushTrigger(const std::string& name, std::optional<Serialization::Json> arguments);

 private:
  std::shared_ptr<IRequestHandler> sendTriggersRequestHandler_;
  std::shared_ptr<LiveOpsUser> liveOpsUser_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

// Reports the ids of received creatives with the "creative_received" trigger.
class CampaignCreativesReceivedTriggerDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
 public:
  CampaignCreativesReceivedTriggerDistributor(std::shared_ptr<ITriggersFacade> triggersFacade,
                                              Logging::ILoggerFactory& loggerFactory);
  void Distribute(const LiveOpsCampaignsResponse& response) override;

 private:
  std::shared_ptr<ITriggersFacade> triggersFacade_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::LiveOps

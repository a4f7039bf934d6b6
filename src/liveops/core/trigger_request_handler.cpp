/*
 * Sends queued triggers to the campaigns endpoint and distributes each readable reply. The facade
 * puts triggers on the shared user state and invokes the handler, which loops over the queue until
 * it is empty or a pass fails. Sent triggers leave the queue only after a successful status, so a
 * failed pass leaves them to the isolation logic or a later retry. Distributing a reply can queue
 * a new trigger through the facade, and the loop then picks it up.
 */
#include "liveops/core/trigger_request_handler.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "liveops/core/live_ops_loggers.h"
#include "liveops/core/live_ops_triggers.h"

namespace Calmorren::LiveOps {

TriggerRequestHandler::TriggerRequestHandler(bool completed, RequestOrder requestOrder,
                                             Logging::ILoggerFactory& loggerFactory, Services services)
    : PostingRequestHandler(completed, requestOrder, std::move(services)), logger_(GetLiveOpsLogger(loggerFactory)) {}

engine::Task<> TriggerRequestHandler::HandleAsync() { co_await SendAllTriggersLoopAsync(); }

engine::Task<> TriggerRequestHandler::SendAllTriggersLoopAsync() {
  const auto user = services_.liveOpsUser;
  const engine::CancellationToken disposed = Disposed();
  do {
    const std::size_t queued = user->TriggerQueue().size();
    // The isolation object decides how much of the queue's front goes out, so one pass need not
    // empty the queue.
    const Outcome outcome = co_await SendTriggersAsync(isolation_.CountToSend(queued));
    // Stops here if the handler was disposed during the send, before the failure count is touched.
    disposed.ThrowIfCancellationRequested();
    if (outcome != Outcome::Failed) {
      failures_ = 0;
      if (outcome == Outcome::AnswerQueuedTriggers) co_await engine::Delay(kAnswerQueuedPause, disposed);
      // In a do-while this jumps to the condition, so an emptied queue ends the loop and a
      // non-empty one starts another pass.
      continue;
    }
    ++failures_;
    // failures_ outlives the invocation, so pauses grow across retries: the third failure in a row
    // waits 4 s, the seventh 60 s (64 s capped). With an empty queue there is nothing to retry.
    if (!user->TriggerQueue().empty()) RetryLater(kCampaignsRetrySchedule.DelayAfter(failures_)).Forget();
    co_return;
  } while (!user->TriggerQueue().empty());
}

engine::Task<> TriggerRequestHandler::RetryLater(Milliseconds pause) {
  // One pending retry is enough: it sends whatever is queued when it fires, and a second would
  // only double the invocations.
  if (retryScheduled_) co_return;
  retryScheduled_ = true;
  const engine::CancellationToken disposed = Disposed();
  try {
    co_await engine::Delay(pause, disposed);
  } catch (const engine::OperationCanceledException&) {
    // Cancellation comes from the handler's disposal, so no member is touched on this path.
    co_return;
  }
  // Cleared before Invoke, which may run a whole failing pass before returning; with the flag
  // still set, that pass could not schedule its own retry.
  retryScheduled_ = false;
  Invoke();
}

engine::Task<TriggerRequestHandler::Outcome> TriggerRequestHandler::SendTriggersAsync(std::size_t count) {
  const auto user = services_.liveOpsUser;
  const auto distributor = services_.responseDistributor;
  LiveOpsRequest request = services_.requestCreator->Create();
  // Copies the first count triggers and leaves the queue as it is, so count must not exceed its
  // size. Triggers added during the request go behind them and are not part of this pass.
  request.Triggers = std::vector<LiveOpsRequest::Trigger>(
      user->TriggerQueue().begin(), user->TriggerQueue().begin() + static_cast<std::ptrdiff_t>(count));
  const auto reply = co_await PostAsync<LiveOpsCampaignsResponse>(Paths::kCampaigns, request);
  const auto status = static_cast<int>(reply.StatusCode);
  if (!Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode)) {
    if (RefusedTriggerIsolation::IsRefusal(status)) isolation_.OnRefused(count, *user, *logger_);
    co_return Outcome::Failed;
  }
  // The attributes and triggers of this request are released before the reply is distributed, so
  // an exception from a distributor cannot cause them to be sent again.
  user->ClearSentAttributes(request.Attributes.value_or(std::vector<LiveOpsRequest::Attribute>{}));
  user->ReleaseSentTriggers(count);
  isolation_.OnAccepted();
  if (!reply.Data) {
    // Accepted but unreadable: nothing to distribute, the next pass goes on.
    Write(logger_->Error(), "Campaigns reply could not be read");
    co_return Outcome::Accepted;
  }
  // Taken after the release but before distribution, to tell triggers that were already waiting
  // from those the reply is about to queue.
  const bool othersWaiting = !user->TriggerQueue().empty();
  try {
    distributor->Distribute(*reply.Data);
  } catch (const std::exception& error) {
    // The server has the triggers; a module that failed on the reply must
    // not stop the ones still queued.
    engine::Log::Exception(error);
  }
  // With 3 triggers sent out of 3 and one queued by the distributors, othersWaiting is false and
  // the queue is not empty, so the loop pauses. Had a fourth trigger arrived during the request,
  // othersWaiting would be true and the next pass would start at once.
  co_return othersWaiting || user->TriggerQueue().empty() ? Outcome::Accepted : Outcome::AnswerQueuedTriggers;
}

TriggersFacade::TriggersFacade(std::shared_ptr<IRequestHandler> sendTriggersRequestHandler,
                               std::shared_ptr<LiveOpsUser> liveOpsUser, Logging::ILoggerFactory& loggerFactory)
    : sendTriggersRequestHandler_(std::move(sendTriggersRequestHandler)),
      liveOpsUser_(std::move(liveOpsUser)),
      logger_(GetLiveOpsLogger(loggerFactory)) {}

TriggerRequest TriggersFacade::PushTrigger(const std::string& name, std::optional<Serialization::Json> arguments) {
  // Arguments that are not a JSON object, such as a number or an array, are replaced by {} as
  // well.
  Serialization::Json object = arguments && arguments->is_object() ? *arguments : Serialization::Json::object();
  Write(logger_->Info(), fmt::format("Trigger \"{}\" -> {}", name, Serialization::JsonSerializer::Dump(object, false)));
  return liveOpsUser_->AddTrigger(name, std::move(object));
}

TriggerRequest TriggersFacade::SendTrigger(const std::string& name, std::optional<Serialization::Json> arguments) {
  TriggerRequest request = PushTrigger(name, std::move(arguments));
  sendTriggersRequestHandler_->Invoke();
  return request;
}

TriggerRequest TriggersFacade::SendTrigger(const ILiveOpsTrigger& trigger) {
  return SendTrigger(trigger.Name(), trigger.Arguments());
}

std::vector<TriggerRequest> TriggersFacade::SendTriggers(const std::vector<const ILiveOpsTrigger*>& triggers) {
  std::vector<TriggerRequest> requests;
  // All triggers are queued before the single Invoke, so one pass can carry them together. The
  // pointers must not be null; an empty list still invokes the handler.
  for (const ILiveOpsTrigger* trigger : triggers)
    requests.push_back(PushTrigger(trigger->Name(), trigger->Arguments()));
  sendTriggersRequestHandler_->Invoke();
  return requests;
}

CampaignCreativesReceivedTriggerDistributor::CampaignCreativesReceivedTriggerDistributor(
    std::shared_ptr<ITriggersFacade> triggersFacade, Logging::ILoggerFactory& loggerFactory)
    : triggersFacade_(std::move(triggersFacade)), logger_(GetLiveOpsLogger(loggerFactory)) {}

// A reply without creatives sends no trigger. Creatives without a usable id are skipped, but the
// trigger still goes out, with an empty list if none has one.
void CampaignCreativesReceivedTriggerDistributor::Distribute(const LiveOpsCampaignsResponse& response) {
  if (!response.CreativeModels || response.CreativeModels->empty()) return;
  std::vector<std::int32_t> ids;
  for (const auto& creative : *response.CreativeModels)
    if (const auto id = CreativeIdOf(creative)) ids.push_back(*id);
  Write(logger_->Info(), fmt::format("Creative models received({})", ids.size()));
  triggersFacade_->SendTrigger(CreativesReceivedTrigger(ids));
}

}  // namespace Calmorren::LiveOps

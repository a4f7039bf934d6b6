#include "liveops/core/init_request_handler.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"

namespace Calmorren::LiveOps {
namespace {

// The transport's reason (over the reply cap, timed out, no connection) or
// the error status line.
std::string FailureReason(const Http::HttpResponse<>& reply) {
  return reply.Error.empty() ? "no reason given" : reply.Error;
}

}  // namespace

InitRequestHandler::InitRequestHandler(bool completed, RequestOrder requestOrder,
                                       Logging::ILoggerFactory& loggerFactory, Services services)
    : PostingRequestHandler(completed, requestOrder, std::move(services)), logger_(GetLiveOpsLogger(loggerFactory)) {}

void InitRequestHandler::SetRawInitResponse(std::string rawInitResponse) {
  // The answer may hold the player's rewards and tokens: only its size.
  Write(logger_->Info(), fmt::format("RawInitResponse set: {} characters", rawInitResponse.size()));
  rawInitResponse_ = std::move(rawInitResponse);
}

engine::Task<> InitRequestHandler::HandleAsync() {
  const engine::CancellationToken disposed = Disposed();
  for (std::int64_t failures = 0;;) {
    if (co_await AttemptAsync()) co_return;
    disposed.ThrowIfCancellationRequested();
    ++failures;
    const Milliseconds pause = kInitRetrySchedule.DelayAfter(failures);
    co_await engine::Delay(pause, disposed);
  }
}

engine::Task<bool> InitRequestHandler::AttemptAsync() {
  const engine::CancellationToken disposed = Disposed();
  try {
    LiveOpsRequest request = services_.requestCreator->Create();
    std::optional<InitResponseWithRequest> reply;
    if (rawInitResponse_ && !rawInitResponse_->empty()) {
      reply = DeserializeRawInitResponse(std::move(request));
    } else {
      reply = co_await SendInitResponse(std::move(request));
    }
    if (!reply) co_return false;
    services_.responseDistributor->Distribute(*reply);
    co_return true;
  } catch (const engine::OperationCanceledException&) {
    throw;
  } catch (const std::exception& error) {
    // Counted as a failed attempt: the loop backs off before the next one.
    engine::Log::Exception(error);
  }
  co_return false;
}

engine::Task<std::optional<InitResponseWithRequest>> InitRequestHandler::SendInitResponse(LiveOpsRequest request) {
  Write(logger_->Info(), "Initializing LiveOps with /api/v3/init request");
  const auto user = services_.liveOpsUser;
  const std::size_t sent = isolation_.CountToSend(user->TriggerQueue().size());
  request.Triggers = std::vector<LiveOpsRequest::Trigger>(
      user->TriggerQueue().begin(), user->TriggerQueue().begin() + static_cast<std::ptrdiff_t>(sent));
  const auto reply = co_await PostAsync<InitResponse>(Paths::kInit, request);
  const auto status = static_cast<int>(reply.StatusCode);
  if (!Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode)) {
    Write(logger_->Info(), fmt::format("Init request failed with status {}: {}", status, FailureReason(reply)));
    if (RefusedTriggerIsolation::IsRefusal(status)) isolation_.OnRefused(sent, *user, *logger_);
    co_return std::nullopt;
  }
  // Accepted: the server has the triggers even when its body is unreadable.
  user->ReleaseSentTriggers(sent);
  isolation_.OnAccepted();
  if (!reply.Data) {
    Write(logger_->Error(), "Init reply could not be read");
    co_return std::nullopt;
  }
  co_return InitResponseWithRequest{*reply.Data, std::move(request)};
}

std::optional<InitResponseWithRequest> InitRequestHandler::DeserializeRawInitResponse(LiveOpsRequest request) const {
  Write(logger_->Info(), "Initializing LiveOps with rawInitResponse");
  request.Attributes = std::vector<LiveOpsRequest::Attribute>{};
  auto response = Serialization::JsonSerializer().FromText<InitResponse>(*rawInitResponse_);
  if (!response) return std::nullopt;
  return InitResponseWithRequest{std::move(*response), std::move(request)};
}

void InitResponseDistributor::Distribute(const InitResponseWithRequest& response) {
  const auto& shop = response.Response.shop;
  liveOpsUser_->SetShop(shop ? std::make_shared<const Shop>(*shop) : nullptr);
  liveOpsUser_->ClearSentAttributes(response.Request.Attributes.value_or(std::vector<LiveOpsRequest::Attribute>{}));
}

namespace {
bool HasAny(const std::optional<std::vector<Json>>& models) { return models && !models->empty(); }
}  // namespace

void InitResponseCampaignsDistributor::Distribute(const InitResponseWithRequest& response) {
  const InitResponse& reply = response.Response;
  if (!HasAny(reply.creativeModels) && !HasAny(reply.lastingCreativeModels)) return;
  campaignResponseDistributor_->Distribute({reply.creativeModels, reply.lastingCreativeModels});
}

void InitResponseEventsDistributor::Distribute(const InitResponseWithRequest& response) {
  const InitResponse& reply = response.Response;
  std::optional<EventsCurrentResponse> events;
  if (reply.eventModels || reply.onboardingEvents)
    events = EventsCurrentResponse{reply.eventModels, reply.onboardingEvents};
  dataCache_->CacheData(events);
}

}  // namespace Calmorren::LiveOps

/*
 * Runs the init exchange until one reply has been handed out. HandleAsync repeats AttemptAsync,
 * which takes a reply from the server or from text supplied earlier, reads it part by part and
 * passes it on together with its request. The pair matters because the attributes to clear are
 * those the request carried. The distributors at the end spread the reply over the user, the
 * campaign distributors and the events cache.
 */
#include "liveops/core/init_request_handler.h"

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"

namespace Calmorren::LiveOps {
namespace {

// Each part of the answer is read on its own: one that does not read is
// none, with an error line naming it, and the others still reach their
// consumers. Only a body that is not an object reads as no answer.
std::optional<InitResponse> ReadInitResponse(const Json& body, const Logging::ILogger<>& logger) {
  if (!body.is_object()) return std::nullopt;
  InitResponse response;
  // The fold reads the fields one after another, each under its own try, so a malformed "events"
  // leaves that part none while the shop is still read.
  std::apply(
      [&](const auto&... field) {
        const auto readPart = [&](const auto& part) {
          auto& member = part.of(response);
          using Member = std::remove_cvref_t<decltype(member)>;
          try {
            Serialization::ReadJsonMember(body, part.name(), &Serialization::ReadJsonInto<Member>, &member);
          } catch (const std::exception& error) {
            // A read that throws may have filled the member partly; resetting it keeps consumers
            // from seeing half a value.
            member = Member{};
            Write(logger.Error(),
                  fmt::format("Init reply part \"{}\" could not be read: {}", part.name(), error.what()));
          }
        };
        (readPart(field), ...);
      },
      InitResponse::JsonFields());
  return response;
}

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
    // The count is raised first, so the first failure asks for DelayAfter(1) and the second for
    // DelayAfter(2).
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
    // An exception here also fails the attempt: the next one obtains a reply again and hands it
    // out anew, so distributors must bear being called more than once.
    services_.responseDistributor->Distribute(*reply);
    co_return true;
  } catch (const engine::OperationCanceledException&) {
    // Cancellation has to leave HandleAsync's loop rather than count as a failed attempt.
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
  // Fixed before the await, so triggers queued while the request is under way do not count as
  // sent. With 5 sent and 2 added meanwhile, 5 are released.
  const std::size_t sent = isolation_.CountToSend(user->TriggerQueue().size());
  // Copied, not moved: the queue keeps its triggers while the outcome is unknown.
  request.Triggers = std::vector<LiveOpsRequest::Trigger>(
      user->TriggerQueue().begin(), user->TriggerQueue().begin() + static_cast<std::ptrdiff_t>(sent));
  // Asks for plain Json rather than InitResponse, so that ReadInitResponse can drop one bad part
  // instead of losing the whole reply.
  const auto reply = co_await PostAsync<Json>(Paths::kInit, request);
  const auto status = static_cast<int>(reply.StatusCode);
  if (!Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode)) {
    Write(logger_->Info(), fmt::format("Init request failed with status {}: {}", status, FailureReason(reply)));
    if (RefusedTriggerIsolation::IsRefusal(status)) isolation_.OnRefused(sent, *user, *logger_);
    co_return std::nullopt;
  }
  // Accepted: the server has the triggers even when its body is unreadable.
  user->ReleaseSentTriggers(sent);
  isolation_.OnAccepted();
  auto response = reply.Data ? ReadInitResponse(*reply.Data, *logger_) : std::nullopt;
  if (!response) {
    Write(logger_->Error(), "Init reply could not be read");
    co_return std::nullopt;
  }
  co_return InitResponseWithRequest{std::move(*response), std::move(request)};
}

std::optional<InitResponseWithRequest> InitRequestHandler::DeserializeRawInitResponse(LiveOpsRequest request) const {
  Write(logger_->Info(), "Initializing LiveOps with rawInitResponse");
  // Nothing is sent on this path, so the list is emptied; otherwise InitResponseDistributor would
  // clear attributes the server never received.
  request.Attributes = std::vector<LiveOpsRequest::Attribute>{};
  const auto body = Serialization::JsonSerializer::Parse(*rawInitResponse_);
  auto response = body ? ReadInitResponse(*body, *logger_) : std::nullopt;
  if (!response) return std::nullopt;
  return InitResponseWithRequest{std::move(*response), std::move(request)};
}

void InitResponseDistributor::Distribute(const InitResponseWithRequest& response) {
  const auto& shop = response.Response.shop;
  // A reply without a shop sets null, replacing whatever shop the user held.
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
  // Written for each reply, so one without events replaces the previously cached ones with null.
  dataCache_->CacheData(events);
}

}  // namespace Calmorren::LiveOps

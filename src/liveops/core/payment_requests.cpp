/*
 * Sends the signed-intent, revoke and consume requests and converts server rewards for the
 * purchasing package. Each handler takes a body with the common fields from
 * PaymentsEndpoint::Body, adds its own, posts it once and looks at the status before any error
 * body. They differ in what a failure becomes: a result code, a log line alone, or false. The
 * converters put empty values in place of missing optional fields.
 */
#include "liveops/core/payment_requests.h"

#include <fmt/format.h>

#include "foundation/http/http_connection_extensions.h"
#include "foundation/http/http_status_code.h"
#include "liveops/core/live_ops_loggers.h"

namespace Calmorren::LiveOps {
namespace {

using Http::HttpConnectionExtensions;
using Http::HttpStatusCodeExtensions;

}  // namespace

PaymentsEndpoint::PaymentsEndpoint(std::string appId, std::string installId,
                                   std::shared_ptr<Http::IHttpConnection> httpConnection,
                                   Logging::ILoggerFactory& loggerFactory)
    : appId(std::move(appId)),
      installId(std::move(installId)),
      httpConnection(std::move(httpConnection)),
      logger(GetPurchasingLogger(loggerFactory)) {}

// The status crosses by number, so both status enums must keep equal values for equal meanings.
// Missing content gives an empty list, and an item without a type keeps its quantity under an
// empty type.
shop::UserReward ToShopReward(const UserReward& reward) {
  shop::UserReward converted{reward.userRewardId, {}, static_cast<shop::UserRewardStatus>(reward.status)};
  for (const CachedItemContent& item : reward.content.value_or(std::vector<CachedItemContent>{}))
    converted.content.push_back({item.itemType.value_or(""), item.quantity});
  return converted;
}

// Keeps order and count. None and an empty list both come out as an empty list, so a caller that
// must tell them apart has to test before calling.
std::vector<shop::UserReward> ToShopRewards(const std::optional<std::vector<UserReward>>& rewards) {
  std::vector<shop::UserReward> converted;
  for (const UserReward& reward : rewards.value_or(std::vector<UserReward>{}))
    converted.push_back(ToShopReward(reward));
  return converted;
}

engine::Task<IntentVerificationResult> SignedIntentRequestHandler::VerifyIntent(std::string intentJwt,
                                                                                std::optional<std::string> configRef) {
  Write(endpoint_.logger->Info(), "Signed intent request started.");
  auto request = endpoint_.Body<VerifyIntentRequest>();
  request.intentJwt = std::move(intentJwt);
  request.configRef = std::move(configRef);
  // The frame's own reference keeps the connection alive while the post is awaited.
  const auto connection = endpoint_.httpConnection;
  const auto reply = co_await HttpConnectionExtensions::Post<SuccessfulResponse, VerifyIntentErrorResponse>(
      *connection, Paths::kSignedIntent, request);
  if (HttpStatusCodeExtensions::IsSuccess(reply.StatusCode)) co_return IntentVerificationResult::Success;
  // With no error body there is no code to pass on: a 503 without one gives None, while a failure
  // whose body reads gives that body's code.
  if (!reply.ErrorData) co_return IntentVerificationResult::None;
  Write(endpoint_.logger->Info(),
        fmt::format("Signed intent request failed: {}, error code: {}", reply.ErrorData->message.value_or(""),
                    static_cast<std::int32_t>(reply.ErrorData->code)));
  co_return reply.ErrorData->code;
}

engine::Task<> RevokeRequestHandler::RevokeStoreProduct(std::string storeProductId) {
  Write(endpoint_.logger->Info(), "Revoke request started.");
  auto request = endpoint_.Body<RevokeStoreProductRequest>();
  request.storeProductId = std::move(storeProductId);
  const auto connection = endpoint_.httpConnection;
  const auto reply =
      co_await HttpConnectionExtensions::Post<SuccessfulResponse, ErrorResponse>(*connection, Paths::kRevoke, request);
  // Both outcomes end the task normally, so awaiting it does not prove that the product was
  // revoked.
  if (!HttpStatusCodeExtensions::IsSuccess(reply.StatusCode))
    Write(endpoint_.logger->Error(),
          fmt::format("Revoke request failed with http status code: {}.", Http::StatusCodeName(reply.StatusCode)));
}

engine::Task<bool> ConsumeRequestHandler::ConsumeRewards(std::vector<std::int64_t> userRewardIds) {
  Write(endpoint_.logger->Info(), "Consume request started.");
  auto request = endpoint_.Body<ConsumeRequest>();
  request.UserRewardIds = std::move(userRewardIds);
  const auto connection = endpoint_.httpConnection;
  const auto reply = co_await HttpConnectionExtensions::Post<SuccessfulResponse, ConsumeErrorResponse>(
      *connection, Paths::kConsume, request);
  if (HttpStatusCodeExtensions::IsSuccess(reply.StatusCode)) co_return true;
  // A failure without an error body returns false with no log line.
  if (reply.ErrorData)
    Write(endpoint_.logger->Info(),
          fmt::format("Consume request failed: {}, error code: {}", reply.ErrorData->message.value_or(""),
                      static_cast<std::int32_t>(reply.ErrorData->code)));
  co_return false;
}

}  // namespace Calmorren::LiveOps

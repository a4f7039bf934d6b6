#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/runtime/application.h"
#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/api/i_purchasing_communication_module.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

namespace Paths {
inline constexpr const char* kSignedIntent = "/api/v3/payments/signed_intent";
inline constexpr const char* kVerifyReceipt = "/api/v3/payments/verify";
inline constexpr const char* kRevoke = "/api/v3/payments/revoke";
inline constexpr const char* kRestore = "/api/v3/payments/restore";
inline constexpr const char* kConsume = "/api/v3/rewards/consume";
}  // namespace Paths

// Where the payments and rewards requests go, and who they name: every
// body carries the app id, the install id and the application's version
// read at the request. Logs with the purchasing logger.
struct PaymentsEndpoint {
  PaymentsEndpoint(std::string appId, std::string installId, std::shared_ptr<Http::IHttpConnection> httpConnection,
                   Logging::ILoggerFactory& loggerFactory);

  template <class TRequest>
  [[nodiscard]] TRequest Body() const {
    TRequest request;
    request.appId = appId;
    request.installId = installId;
    request.appVersion = engine::Application::Version();
    return request;
  }

  std::string appId;
  std::string installId;
  std::shared_ptr<Http::IHttpConnection> httpConnection;
  std::shared_ptr<Logging::ILogger<>> logger;
};

// The server's rewards as the purchasing package takes them.
shop::UserReward ToShopReward(const UserReward& reward);
std::vector<shop::UserReward> ToShopRewards(const std::optional<std::vector<UserReward>>& rewards);

// One POST each, sent without cancellation; statuses are answers, not
// exceptions.
class SignedIntentRequestHandler {
 public:
  explicit SignedIntentRequestHandler(PaymentsEndpoint endpoint) : endpoint_(std::move(endpoint)) {}
  // Success on 2xx; the server's code for a 4xx error body that reads;
  // None for anything else.
  engine::Task<IntentVerificationResult> VerifyIntent(std::string intentJwt, std::optional<std::string> configRef);

 private:
  PaymentsEndpoint endpoint_;
};

class RevokeRequestHandler {
 public:
  explicit RevokeRequestHandler(PaymentsEndpoint endpoint) : endpoint_(std::move(endpoint)) {}
  // A failure is logged with the status's name; the caller is not told.
  engine::Task<> RevokeStoreProduct(std::string storeProductId);

 private:
  PaymentsEndpoint endpoint_;
};

class ConsumeRequestHandler {
 public:
  explicit ConsumeRequestHandler(PaymentsEndpoint endpoint) : endpoint_(std::move(endpoint)) {}
  // True on 2xx; retrying is the caller's business.
  engine::Task<bool> ConsumeRewards(std::vector<std::int64_t> userRewardIds);

 private:
  PaymentsEndpoint endpoint_;
};

}  // namespace Calmorren::LiveOps

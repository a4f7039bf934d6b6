#pragma once

#include <memory>
#include <optional>
#include <string>

#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_config.h"

namespace Calmorren::LiveOps {

// The live-ops connection for one environment: unsigned and without
// authorisation, since the body names app and install. Without an address
// every request fails at once (offline).
class HttpClientBuilder {
 public:
  // `loggerFactory` must outlive the connections made.
  HttpClientBuilder(LiveOpsEnvironment environment, const LiveOpsConfig& config, Logging::LoggerFactory& loggerFactory)
      : environment_(environment), config_(config), loggerFactory_(loggerFactory) {}

  // Its HTTP layer logs warnings and errors only: at info level it would
  // write every body, and the init answer holds the player's rewards.
  [[nodiscard]] std::shared_ptr<Http::IHttpConnection> CreateHttpConnection() const;
  [[nodiscard]] std::optional<std::string> GetBaseUrl() const { return config_.UrlForEnvironment(environment_); }

 private:
  LiveOpsEnvironment environment_;
  const LiveOpsConfig& config_;
  Logging::LoggerFactory& loggerFactory_;
};

}  // namespace Calmorren::LiveOps

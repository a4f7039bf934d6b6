#pragma once

#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "backend/api/server_address.h"
#include "engine/runtime/log.h"
#include "foundation/http/unity_http_connection.h"

namespace Calmorren::AppInfo {

// Stands in for a server the game may not or cannot reach: every request
// ends at once with no reply (status 0) and `why`, so callers take their
// usual failure path.
class UnreachableServerConnection final : public Http::IHttpConnection {
 public:
  explicit UnreachableServerConnection(std::string why = "no server address is configured") : why_(std::move(why)) {}

  engine::Task<Http::HttpResponse<>> Send(std::string, std::optional<std::string>, Http::HttpMethod,
                                          engine::CancellationToken) override {
    return engine::Task<Http::HttpResponse<>>::FromResult(Http::HttpResponse<>(Http::HttpStatusCode::None, {}, why_));
  }

 private:
  std::string why_;
};

// A game server named at launch (a development server): its root address
// and the signature it expects.
struct ServerConnection {
  static constexpr const char* kSignatureKeySetting = "GLIMO_SIGNATURE_KEY";

  std::string url;
  std::optional<std::string> signatureKey;

  // The key comes from the setting $GLIMO_SIGNATURE_KEY, never from code;
  // none when it is unset.
  static ServerConnection ForUrl(std::string url) {
    const char* key = std::getenv(kSignatureKeySetting);
    return {std::move(url), key && *key ? std::optional<std::string>(key) : std::nullopt};
  }
};

// A connection to the game-runtime address, or an unreachable one when no
// address is configured or it is plain HTTP to another machine.
inline std::shared_ptr<Http::IHttpConnection> MakeServerConnection(
    const std::optional<std::string>& baseUri, Logging::ILoggerFactory* loggerFactory,
    std::optional<std::string> signatureKey, std::optional<Http::UnityHttpConnection::Headers> headers = {}) {
  if (!baseUri) return std::make_shared<UnreachableServerConnection>();
  if (!IsAllowedServerAddress(*baseUri)) {
    engine::Log::Error("Refusing plain HTTP to a server other than this machine: " + *baseUri);
    return std::make_shared<UnreachableServerConnection>("plain HTTP to another machine is refused");
  }
  return std::make_shared<Http::UnityHttpConnection>(*baseUri, loggerFactory, std::move(signatureKey), std::nullopt,
                                                     std::move(headers));
}

}  // namespace Calmorren::AppInfo

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/net/web_request.h"
#include "foundation/http/i_http_connection.h"
#include "foundation/http/uri.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Http {

// A connection over the engine's web requests, bound to a base address and
// fixed headers. Immutable; any number of requests may be in flight.
// The signature key is sent as the "Signature" header and never logged.
class UnityHttpConnection final : public IHttpConnection {
 public:
  using Headers = std::vector<std::pair<std::string, std::string>>;

  // Throws UriFormatException when `baseUri` is not absolute. A null
  // factory means LoggerFactory::Default().
  explicit UnityHttpConnection(std::string_view baseUri, Logging::ILoggerFactory* loggerFactory = nullptr,
                               std::optional<std::string> signatureKey = std::nullopt,
                               std::optional<std::string> authorizationToken = std::nullopt,
                               std::optional<Headers> additionalHeaders = std::nullopt);

  engine::Task<HttpResponse<>> Send(std::string path, std::optional<std::string> data, HttpMethod httpMethod,
                                    engine::CancellationToken cancellation) override;

  // A request for the URL and method with the fixed headers set, in order:
  // "Content-Type", "Signature", "Authorization", then the additional ones.
  [[nodiscard]] engine::WebRequest CreateUnityWebRequest(const std::string& absoluteUri,
                                                         const HttpMethod& httpMethod) const;

 private:
  std::shared_ptr<Logging::ILogger<>> _logger;
  Uri _baseUri;
  std::optional<std::string> _signatureKey;
  std::optional<std::string> _authorizationToken;
  std::optional<Headers> _additionalHeaders;
};

}  // namespace Calmorren::Http

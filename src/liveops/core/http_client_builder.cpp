/*
 * Lowers the log level of the whole given factory to Warning, then makes a connection for the
 * environment's address.
 */
#include "liveops/core/http_client_builder.h"

#include "backend/api/server_connection.h"

namespace Calmorren::LiveOps {

std::shared_ptr<Http::IHttpConnection> HttpClientBuilder::CreateHttpConnection() const {
  loggerFactory_.Settings().SetLogLevel(Logging::LogLevel::Warning);
  return AppInfo::MakeServerConnection(GetBaseUrl(), &loggerFactory_, std::nullopt);
}

}  // namespace Calmorren::LiveOps

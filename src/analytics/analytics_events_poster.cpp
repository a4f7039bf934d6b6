/*
 * Posts one body and reduces the reply to its status code.
 */
#include "analytics/analytics_events_poster.h"

namespace Calmorren::Analytics {

engine::Task<int> AnalyticsEventsPoster::Post(std::string body) {
  // A local copy keeps the connection alive during the wait, even if the poster is destroyed
  // meanwhile.
  const auto connection = _connection;
  const Http::HttpResponse<> response =
      co_await connection->Send(kPath, std::move(body), Http::HttpMethod::Post(), _destroyed.Token());
  co_return static_cast<int>(response.StatusCode);
}

}  // namespace Calmorren::Analytics

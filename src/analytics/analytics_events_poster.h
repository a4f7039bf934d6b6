#pragma once

#include <memory>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/http/i_http_connection.h"

namespace Calmorren::Analytics {

// Posts analytics request bodies to "events/log" of the game-runtime
// server. The connection carries the server's base address ("{base}/api/v4/")
// and headers; the host's analytics proxy sends through it.
class AnalyticsEventsPoster {
 public:
  static constexpr const char* kPath = "events/log";

  explicit AnalyticsEventsPoster(std::shared_ptr<Http::IHttpConnection> connection)
      : _connection(std::move(connection)) {}
  AnalyticsEventsPoster(const AnalyticsEventsPoster&) = delete;
  AnalyticsEventsPoster& operator=(const AnalyticsEventsPoster&) = delete;
  // A post still in flight ends with the poster (as cancelled), so it does
  // not wait on a loop that is gone.
  ~AnalyticsEventsPoster() { _destroyed.Cancel(); }

  // The HTTP status of the reply, 0 when none came.
  engine::Task<int> Post(std::string body);

 private:
  std::shared_ptr<Http::IHttpConnection> _connection;
  engine::CancellationTokenSource _destroyed;
};

}  // namespace Calmorren::Analytics

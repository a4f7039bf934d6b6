/*
 * Turns HTTP replies into yes/no answers for code waiting on server access. The proxy awaits the
 * inner connection and reports the reply's status to the monitor, which settles one lasting first
 * answer and then empties its queue of waiters.
 */
#include "liveops/core/server_access_monitor.h"

#include "foundation/http/http_status_code.h"

namespace Calmorren::LiveOps {

void ServerAccessMonitor::SetServerAccessed(bool serverAccessed) {
  // Only the first reply settles this source; later calls leave that answer unchanged.
  firstServerAccess_.TrySetResult(serverAccessed);
  // A waiter resuming here may register again: it gets this answer too.
  while (!pending_.empty()) {
    // Copied and removed before it is completed: a waiter resumed inside TrySetResult may append
    // to pending_, which could invalidate a reference to its front.
    const engine::TaskCompletionSource<bool> next = pending_.front();
    pending_.erase(pending_.begin());
    next.TrySetResult(serverAccessed);
  }
}

engine::Task<bool> ServerAccessMonitor::CheckServerAccessAsync() {
  pending_.emplace_back();
  return pending_.back().GetTask();
}

engine::Task<bool> ServerAccessMonitor::CheckPreviousServerAccessAsync() { return firstServerAccess_.GetTask(); }

engine::Task<Http::HttpResponse<>> ServerAccessMonitorHttpClientProxy::Send(std::string path,
                                                                            std::optional<std::string> data,
                                                                            Http::HttpMethod httpMethod,
                                                                            engine::CancellationToken cancellation) {
  // Local copies keep both objects alive across the co_await, even if the proxy is destroyed
  // meanwhile.
  const auto connection = httpConnection_;
  const auto monitor = serverAccessMonitor_;
  Http::HttpResponse<> reply =
      co_await connection->Send(std::move(path), std::move(data), std::move(httpMethod), std::move(cancellation));
  monitor->SetServerAccessed(Http::HttpStatusCodeExtensions::IsSuccess(reply.StatusCode));
  co_return reply;
}

}  // namespace Calmorren::LiveOps

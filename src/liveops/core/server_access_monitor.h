#pragma once

#include <memory>
#include <vector>

#include "engine/async/completion_source.h"
#include "foundation/http/i_http_connection.h"
#include "liveops/api/i_server_access_monitor.h"

namespace Calmorren::LiveOps {

// First-reply and next-reply answers; waiters resume in the order they
// began to wait.
class ServerAccessMonitor final : public IServerAccessMonitor {
 public:
  void SetServerAccessed(bool serverAccessed) override;
  engine::Task<bool> CheckServerAccessAsync() override;
  engine::Task<bool> CheckPreviousServerAccessAsync() override;

 private:
  engine::TaskCompletionSource<bool> firstServerAccess_;
  std::vector<engine::TaskCompletionSource<bool>> pending_;
};

// Tells the monitor after every reply whether it was 2xx; an exception of
// the inner send passes through untold.
class ServerAccessMonitorHttpClientProxy final : public Http::IHttpConnection {
 public:
  ServerAccessMonitorHttpClientProxy(std::shared_ptr<Http::IHttpConnection> httpConnection,
                                     std::shared_ptr<IServerAccessMonitor> serverAccessMonitor)
      : httpConnection_(std::move(httpConnection)), serverAccessMonitor_(std::move(serverAccessMonitor)) {}

  engine::Task<Http::HttpResponse<>> Send(std::string path, std::optional<std::string> data,
                                          Http::HttpMethod httpMethod, engine::CancellationToken cancellation) override;

 private:
  std::shared_ptr<Http::IHttpConnection> httpConnection_;
  std::shared_ptr<IServerAccessMonitor> serverAccessMonitor_;
};

}  // namespace Calmorren::LiveOps

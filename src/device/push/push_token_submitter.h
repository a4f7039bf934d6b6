#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "device/push/host_push_token_request.h"
#include "engine/async/task.h"
#include "foundation/http/i_http_connection.h"

namespace Calmorren::PushNotifications::Proxy::Host {

// Who the device is, as the push service knows it (the composition root
// adapts the app information).
struct PushAppIdentity {
  std::string AppId;
  std::string InstallId;
  std::string BuildVariant;
};

// Posts token submissions to the push service; true when it accepted one.
class PushTokenSubmitter {
 public:
  static constexpr const char* kPath = "/api/push_tokens/submit";

  PushTokenSubmitter(std::shared_ptr<Http::IHttpConnection> connection, std::function<PushAppIdentity()> identity)
      : _connection(std::move(connection)), _identity(std::move(identity)) {}

  [[nodiscard]] PushAppIdentity Identity() const { return _identity(); }
  // Cancelling ends the request at once, as cancelled.
  engine::Task<bool> SendPushTokenRequest(HostPushTokenRequest request, engine::CancellationToken cancellation = {});

 private:
  std::shared_ptr<Http::IHttpConnection> _connection;
  std::function<PushAppIdentity()> _identity;
};

}  // namespace Calmorren::PushNotifications::Proxy::Host

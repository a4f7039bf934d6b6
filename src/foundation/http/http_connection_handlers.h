#pragma once

#include <memory>
#include <vector>

#include "engine/async/task.h"
#include "engine/net/web_request.h"
#include "engine/runtime/cancellation.h"

namespace Calmorren::Http {

// A hook awaited before a request is sent and after it completed.
class IHttpConnectionHandler {
 public:
  virtual ~IHttpConnectionHandler() = default;
  virtual engine::Task<> RequestStarted(engine::WebRequest& request, engine::CancellationToken cancellation) = 0;
  virtual engine::Task<> RequestFinished(engine::WebRequest& request, engine::CancellationToken cancellation) = 0;
};

// The process-wide hooks of every connection, called in registration
// order. The list must not change while a request walks it.
class HttpConnectionHandlers {
 public:
  static void RegisterHandler(std::shared_ptr<IHttpConnectionHandler> handler);
  // Removes the first registration of `handler`, if any.
  static void UnregisterHandler(const std::shared_ptr<IHttpConnectionHandler>& handler);
  static const std::vector<std::shared_ptr<IHttpConnectionHandler>>& Handlers();

  static engine::Task<> RequestStarted(engine::WebRequest& request, engine::CancellationToken cancellation);
  static engine::Task<> RequestFinished(engine::WebRequest& request, engine::CancellationToken cancellation);
};

}  // namespace Calmorren::Http

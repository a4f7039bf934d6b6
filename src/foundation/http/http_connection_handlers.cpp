/*
 * Keeps one process-wide list of request hooks and runs them around a request. Both walks await
 * the handlers one after another, so each handler finishes before the next starts.
 */
#include "foundation/http/http_connection_handlers.h"

#include <algorithm>

namespace Calmorren::Http {
namespace {

// Built on first use, so a handler can be registered even during static initialisation of another
// source file.
std::vector<std::shared_ptr<IHttpConnectionHandler>>& List() {
  static std::vector<std::shared_ptr<IHttpConnectionHandler>> handlers;
  return handlers;
}

}  // namespace

void HttpConnectionHandlers::RegisterHandler(std::shared_ptr<IHttpConnectionHandler> handler) {
  List().push_back(std::move(handler));
}

void HttpConnectionHandlers::UnregisterHandler(const std::shared_ptr<IHttpConnectionHandler>& handler) {
  auto& handlers = List();
  // Compares pointers, not contents; a handler that is not in the list is ignored.
  if (const auto it = std::ranges::find(handlers, handler); it != handlers.end()) handlers.erase(it);
}

const std::vector<std::shared_ptr<IHttpConnectionHandler>>& HttpConnectionHandlers::Handlers() { return List(); }

engine::Task<> HttpConnectionHandlers::RequestStarted(engine::WebRequest& request,
                                                      engine::CancellationToken cancellation) {
  // The loop's iterators live across each co_await; a registration in between could reallocate the
  // vector and leave them dangling.
  for (const auto& handler : List()) co_await handler->RequestStarted(request, cancellation);
}

engine::Task<> HttpConnectionHandlers::RequestFinished(engine::WebRequest& request,
                                                       engine::CancellationToken cancellation) {
  for (const auto& handler : List()) co_await handler->RequestFinished(request, cancellation);
}

}  // namespace Calmorren::Http

#pragma once

#include <memory>
#include <string>
#include <utility>

#include "foundation/http/http_connection_extensions.h"
#include "liveops/core/request_handler.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {

// A handler whose attempts POST live-ops requests over the services its
// module gave it (`TServices` holds at least `httpConnection`).
template <class TServices>
class PostingRequestHandler : public BaseRequestHandler {
 public:
  using Services = TServices;

 protected:
  PostingRequestHandler(bool completed, RequestOrder requestOrder, Services services)
      : BaseRequestHandler(completed, requestOrder), services_(std::move(services)) {}

  // Sends `request` to `path`; disposing of the handler cancels the send.
  template <class TData, class TRequest>
  engine::Task<Http::HttpResponse<TData, ErrorResponse>> PostAsync(std::string path, const TRequest& request) {
    // Held by the frame: the connection outlives a disposal mid-send.
    const auto connection = services_.httpConnection;
    co_return co_await Http::HttpConnectionExtensions::Post<TData, ErrorResponse>(*connection, std::move(path),
                                                                                   request, Disposed());
  }

  const Services services_;
};

}  // namespace Calmorren::LiveOps

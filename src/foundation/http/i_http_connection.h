#pragma once

#include <optional>
#include <string>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/http/http_method.h"
#include "foundation/http/http_response.h"

namespace Calmorren::Http {

// One backend: sends a request (path relative to its base address, body
// text or none) and gives the raw status and body. Cancelling the token
// ends the await with OperationCanceledException.
class IHttpConnection {
 public:
  virtual ~IHttpConnection() = default;
  virtual engine::Task<HttpResponse<>> Send(std::string path, std::optional<std::string> data, HttpMethod httpMethod,
                                            engine::CancellationToken cancellation) = 0;
};

}  // namespace Calmorren::Http

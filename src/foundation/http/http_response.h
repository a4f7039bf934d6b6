#pragma once

#include <optional>
#include <string>
#include <utility>

#include "foundation/http/http_status_code.h"

namespace Calmorren::Http {

// HttpResponse<> is the raw reply; HttpResponse<TData, TErrorData> adds the
// parsed success body (2xx) or error body (4xx).
template <class TData = void, class TErrorData = void>
struct HttpResponse;

template <>
struct HttpResponse<void, void> {
  HttpResponse() = default;
  HttpResponse(HttpStatusCode statusCode, std::string content, std::string error = {})
      : StatusCode(statusCode), Content(std::move(content)), Error(std::move(error)) {}

  HttpStatusCode StatusCode = HttpStatusCode::None;
  std::string Content;
  // Why no reply came (status 0: refused, timed out, over the size cap), or
  // the error status line; empty on success.
  std::string Error;
};

template <class TData, class TErrorData>
struct HttpResponse : HttpResponse<> {
  HttpResponse() = default;
  HttpResponse(HttpStatusCode statusCode, std::optional<TData> data, std::optional<TErrorData> errorData,
               std::string content)
      : HttpResponse<>(statusCode, std::move(content)), Data(std::move(data)), ErrorData(std::move(errorData)) {}
  // The raw reply with what was parsed of it.
  HttpResponse(const HttpResponse<>& reply, std::optional<TData> data, std::optional<TErrorData> errorData)
      : HttpResponse<>(reply), Data(std::move(data)), ErrorData(std::move(errorData)) {}

  std::optional<TData> Data;
  std::optional<TErrorData> ErrorData;

  [[nodiscard]] bool IsSuccessful() const {
    return HttpStatusCodeExtensions::IsSuccess(StatusCode) && Data.has_value();
  }
};

// The success type of a caller that expects no body: a 2xx reply carries
// one and its body is not parsed.
struct NoResponse {};

}  // namespace Calmorren::Http

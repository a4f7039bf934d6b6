/*
 * Sends typed requests over a raw connection and parses the replies. The verb methods only choose
 * an HttpMethod and call Send, which turns a request object into a query or a body; SendRaw then
 * awaits the connection and passes the raw reply to ParseResponse. Failures to parse do not throw:
 * they are reported, and the caller sees a reply without data. No state is kept between calls.
 */
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/http/i_http_connection.h"
#include "foundation/json_serializer.h"

namespace Calmorren::Http {

// A failed HTTP exchange reported to the engine's exception log.
class HttpRequestException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Typed verbs over any connection: a request object goes into the query
// string for GET and DELETE and into a JSON body (nulls written) for the
// other methods; replies are parsed into HttpResponse<TData, TError>. The
// connection must outlive the returned task.
struct HttpConnectionExtensions {
  // With no request object the path goes out unchanged and the body is absent, not an empty text.
  template <class TData, class TError>
  static engine::Task<HttpResponse<TData, TError>> Send(IHttpConnection& connection, std::string path,
                                                        HttpMethod httpMethod,
                                                        engine::CancellationToken cancellation = {}) {
    return SendRaw<TData, TError>(connection, std::move(path), std::nullopt, std::move(httpMethod),
                                  std::move(cancellation));
  }

  // This is a plain function, not a coroutine: `request` is serialised before the call returns,
  // and the task holds only the resulting path and body. The request may therefore be a temporary
  // that dies before the task ends. As a coroutine, this function would keep a reference to it
  // across the wait.
  template <class TData, class TError, class TRequest>
  static engine::Task<HttpResponse<TData, TError>> Send(IHttpConnection& connection, std::string path,
                                                        HttpMethod httpMethod, const TRequest& request,
                                                        engine::CancellationToken cancellation = {}) {
    std::optional<std::string> body;
    // Null members are kept at this point and dropped later by GetQuery alone. A request of
    // {"id":7,"name":null} is sent by POST as that whole body, but by GET as "?id=7".
    const Serialization::Json json = Serialization::ToJson(request, Serialization::NullValueHandling::Include);
    // A request that serialises to null as a whole is sent as if none had been given.
    if (!json.is_null()) {
      if (httpMethod.UsesQuery()) {
        // The "?" is added without looking at `path`, so the path has to come without a query of
        // its own.
        path += "?" + GetQuery(json);
      } else {
        body = Serialization::JsonSerializer::Dump(json, /*formatted=*/false);
      }
    }
    return SendRaw<TData, TError>(connection, std::move(path), std::move(body), std::move(httpMethod),
                                  std::move(cancellation));
  }

  template <class TData, class TError>
  static engine::Task<HttpResponse<TData, TError>> Get(IHttpConnection& connection, std::string path,
                                                       engine::CancellationToken cancellation = {}) {
    // With a token as the last argument both Send templates fit; the one without TRequest is the
    // more specialised and wins, so the token is not taken for a request object.
    return Send<TData, TError>(connection, std::move(path), HttpMethod::Get(), std::move(cancellation));
  }
  template <class TData, class TError, class TRequest>
  static engine::Task<HttpResponse<TData, TError>> Get(IHttpConnection& connection, std::string path,
                                                       const TRequest& request,
                                                       engine::CancellationToken cancellation = {}) {
    return Send<TData, TError>(connection, std::move(path), HttpMethod::Get(), request, std::move(cancellation));
  }
  // Sends a POST with no body at all; to send one, use the overload that takes a request.
  template <class TData, class TError>
  static engine::Task<HttpResponse<TData, TError>> Post(IHttpConnection& connection, std::string path,
                                                        engine::CancellationToken cancellation = {}) {
    return Send<TData, TError>(connection, std::move(path), HttpMethod::Post(), std::move(cancellation));
  }
  template <class TData, class TError, class TRequest>
  static engine::Task<HttpResponse<TData, TError>> Post(IHttpConnection& connection, std::string path,
                                                        const TRequest& request,
                                                        engine::CancellationToken cancellation = {}) {
    return Send<TData, TError>(connection, std::move(path), HttpMethod::Post(), request, std::move(cancellation));
  }
  // PUT, PATCH and DELETE have a shortcut only with a request object; without one, call Send with
  // the method itself.
  template <class TData, class TError, class TRequest>
  static engine::Task<HttpResponse<TData, TError>> Put(IHttpConnection& connection, std::string path,
                                                       const TRequest& request,
                                                       engine::CancellationToken cancellation = {}) {
    return Send<TData, TError>(connection, std::move(path), HttpMethod::Put(), request, std::move(cancellation));
  }
  template <class TData, class TError, class TRequest>
  static engine::Task<HttpResponse<TData, TError>> Patch(IHttpConnection& connection, std::string path,
                                                         const TRequest& request,
                                                         engine::CancellationToken cancellation = {}) {
    return Send<TData, TError>(connection, std::move(path), HttpMethod::Patch(), request, std::move(cancellation));
  }
  template <class TData, class TError, class TRequest>
  static engine::Task<HttpResponse<TData, TError>> Delete(IHttpConnection& connection, std::string path,
                                                          const TRequest& request,
                                                          engine::CancellationToken cancellation = {}) {
    return Send<TData, TError>(connection, std::move(path), HttpMethod::Delete(), request, std::move(cancellation));
  }

  // The members that are not null, in order, as form-URL-encoded
  // name=value pairs joined by "&" (texts unquoted, booleans "True" and
  // "False", nested values as JSON text).
  template <class TQuery>
  static std::string GetQuery(const TQuery& queryObject) {
    // Given a Json, overload resolution prefers the non-template GetQuery, so this call ends there
    // and does not recurse.
    return GetQuery(Serialization::ToJson(queryObject, Serialization::NullValueHandling::Include));
  }
  static std::string GetQuery(const Serialization::Json& json);

  // 2xx: Data (a NoResponse without reading the body); 4xx: ErrorData;
  // otherwise neither. A body that does not parse is logged and reported
  // to the exception log, and the reply carries neither.
  template <class TData, class TError>
  static HttpResponse<TData, TError> ParseResponse(const HttpResponse<>& response, std::string_view path,
                                                   const HttpMethod& httpMethod) {
    const auto status = static_cast<std::int32_t>(response.StatusCode);
    // Both FromText calls stand inside the try, so a malformed body of a success or of a client
    // error ends in the same report.
    try {
      if (HttpStatusCodeExtensions::IsSuccess(response.StatusCode)) {
        std::optional<TData> data;
        // Decided at compile time: an endpoint typed NoResponse may answer with an empty or
        // non-JSON body and still yields Data.
        if constexpr (std::is_same_v<TData, NoResponse>) {
          data = NoResponse{};
        } else {
          data = Serialization::JsonSerializer().FromText<TData>(response.Content);
        }
        return {response, std::move(data), std::nullopt};
      }
      // A 404 has its body parsed as TError; a 302 or a 503 skips this and falls through to the
      // last return, its body not parsed.
      if (status >= 400 && status <= 499)
        return {response, std::nullopt, Serialization::JsonSerializer().FromText<TError>(response.Content)};
    } catch (const std::exception&) {
      // Has to stay inside the catch block, because it nests the exception being handled.
      ReportDeserializationFailure(response, path, httpMethod);
    }
    // Reached by statuses outside 2xx and 4xx and by bodies that failed to parse. A success status
    // therefore does not guarantee Data; callers must test it.
    return {response, std::nullopt, std::nullopt};
  }

  // Logs "Failed to deserialize response ..." and hands an
  // HttpRequestException nesting the exception being handled to the
  // engine's exception log. Call only from a catch block.
  static void ReportDeserializationFailure(const HttpResponse<>& response, std::string_view path,
                                           const HttpMethod& httpMethod);

 private:
  // Path, body, method and token are taken by value so that they live in the coroutine's frame
  // while it is suspended; only the connection is held by reference.
  template <class TData, class TError>
  static engine::Task<HttpResponse<TData, TError>> SendRaw(IHttpConnection& connection, std::string path,
                                                           std::optional<std::string> body, HttpMethod httpMethod,
                                                           engine::CancellationToken cancellation) {
    // The path and the method are not moved away, since ParseResponse needs them after the reply
    // for its failure report. An exception thrown while waiting is not caught here.
    const HttpResponse<> response = co_await connection.Send(path, std::move(body), httpMethod, cancellation);
    co_return ParseResponse<TData, TError>(response, path, httpMethod);
  }
};

}  // namespace Calmorren::Http

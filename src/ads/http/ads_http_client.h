#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/async/awaitables.h"
#include "engine/async/task.h"
#include "engine/net/web_request.h"
#include "engine/runtime/log.h"
#include "foundation/date_time.h"
#include "foundation/json_codec.h"
#include "foundation/logger_factory.h"

namespace ads::http {

enum class HttpMethod { Get, Post, Put, Delete };
// "GET", "POST", "PUT", "DELETE".
std::string ToHttpVerb(HttpMethod method);

// A finished exchange is Completed or Failed; ServerError is never reported.
enum class StatusCode { Completed = 0, Failed = 1, ServerError = 2 };

template <class TSuccessData, class TErrorData>
struct ResponseMessage {
  http::StatusCode StatusCode = StatusCode::Failed;
  // 0 until a reply is read.
  std::int64_t HttpStatusCode = 0;
  // The parsed body of a reply below 400.
  std::optional<TSuccessData> Data;
  // The parsed body of a reply from 400 to 499.
  std::optional<TErrorData> ErrorData;
  Calmorren::DateTime RequestStartTime;

  // Only 200 counts: any other 2xx is not a success.
  [[nodiscard]] bool IsSuccessful() const {
    return HttpStatusCode == 200 && StatusCode == StatusCode::Completed && Data.has_value();
  }
};

// A reply body that does not fit the record it was read into. Its stack
// trace starts with the request's path; what() gives the type, the message
// and the stack trace, as the exception log shows them.
class ServerResponseDeserializationException : public std::runtime_error {
 public:
  ServerResponseDeserializationException(const std::string& path, const std::exception& inner);
  [[nodiscard]] const std::string& Message() const { return message_; }
  [[nodiscard]] const std::string& StackTrace() const { return stackTrace_; }

 private:
  std::string message_;
  std::string stackTrace_;
};

// The JSON object `postContent` as a URL query: one escaped name=value pair
// per member in order (strings without quotes, objects and arrays as JSON).
// Throws for text that is not a JSON object.
std::string GetQuery(std::string_view postContent);

// `baseUri` without its end slashes, its path replaced by `path` (its
// query kept), and for GET the query of `postContent`.
std::string RequestAddress(std::string_view baseUri, std::string_view path, std::string_view query);

// The ads SDK's own client for JSON over HTTP. Never throws for a reply:
// every outcome is a ResponseMessage (the table in SendAsync). Main thread;
// several sends may run at once. Request and reply lines are logged at info
// level without their bodies; the bodies go to the verbose level with
// credentials and device ids masked (they carry the advertising id and
// bidding tokens).
class UnityHttpClient {
 public:
  // The whole exchange's limit (0: none).
  explicit UnityHttpClient(std::optional<std::string> baseUri = std::nullopt, double timeoutSeconds = 0)
      : baseUri_(std::move(baseUri)), timeoutSeconds_(timeoutSeconds) {}

  void SetBaseUri(std::optional<std::string> baseUri) { baseUri_ = std::move(baseUri); }
  [[nodiscard]] const std::optional<std::string>& BaseUri() const { return baseUri_; }
  void SetBearerTokenAuthorization(std::optional<std::string> token) { bearerToken_ = std::move(token); }
  [[nodiscard]] const std::optional<std::string>& BearerTokenAuthorization() const { return bearerToken_; }

  //   no base address                 Failed, status 0, nothing sent
  //   connection error                Failed, its status
  //   below 400, body parses          Completed, Data
  //   400 to 499, body parses         Completed, ErrorData
  //   500 or more                     Completed, nothing parsed
  //   body does not parse (< 500)     Failed, status; one exception logged
  // An empty body reads as "{}".
  // A cancelled `cancellation` ends the exchange at once by throwing
  // OperationCanceledException: a request in flight when its owner goes
  // leaves nothing waiting.
  template <class TSuccessData, class TErrorData>
  engine::Task<ResponseMessage<TSuccessData, TErrorData>> SendAsync(std::string path, HttpMethod method,
                                                                    std::string postContent,
                                                                    engine::CancellationToken cancellation = {}) const;

  // The record serialised first; one that cannot be is Failed, unsent.
  template <class TSuccessData, class TErrorData, class TRequestMessage>
  engine::Task<ResponseMessage<TSuccessData, TErrorData>> SendRecordAsync(std::string path, HttpMethod method,
                                                                          TRequestMessage requestMessage) const;

 private:
  struct Exchange {
    bool sent = false;
    bool done = false;
    engine::WebRequestResult result = engine::WebRequestResult::InProgress;
    std::int64_t status = 0;
    std::string verb;
    std::string address;
    std::string text;
  };
  engine::Task<Exchange> Send(std::string_view path, HttpMethod method, std::string postContent,
                              engine::CancellationToken cancellation) const;
  static void LogParseFailure(const Exchange& exchange, const std::string& path, const std::exception& error);

  std::optional<std::string> baseUri_;
  std::optional<std::string> bearerToken_;
  double timeoutSeconds_ = 0;
};

template <class TSuccessData, class TErrorData>
engine::Task<ResponseMessage<TSuccessData, TErrorData>> UnityHttpClient::SendAsync(
    std::string path, HttpMethod method, std::string postContent, engine::CancellationToken cancellation) const {
  ResponseMessage<TSuccessData, TErrorData> response;
  response.RequestStartTime = Calmorren::DateTime::UtcNow();
  const Exchange exchange = co_await Send(path, method, std::move(postContent), cancellation);
  if (!exchange.sent) co_return response;
  response.HttpStatusCode = exchange.status;
  if (exchange.result == engine::WebRequestResult::ConnectionError) {
    Calmorren::Logging::Log::Info("[KVRSDK][Http] webRequest failed with error code: " +
                                  std::to_string(exchange.status));
    co_return response;
  }
  const bool blank = exchange.text.find_first_not_of(" \t\r\n") == std::string::npos;
  const std::string text = blank ? "{}" : exchange.text;
  if (exchange.status < 500) {
    try {
      co_await engine::Delay(0.001, engine::DelayType::Unscaled, cancellation);
      const auto json = Calmorren::Serialization::Json::parse(text);
      if (exchange.status >= 400)
        Calmorren::Serialization::FromJson(json, response.ErrorData.emplace());
      else
        Calmorren::Serialization::FromJson(json, response.Data.emplace());
      co_await engine::Delay(0.001, engine::DelayType::Unscaled, cancellation);
    } catch (const engine::OperationCanceledException&) {
      throw;
    } catch (const std::exception& error) {
      response.Data.reset();
      response.ErrorData.reset();
      LogParseFailure(exchange, path, error);
      co_return response;
    }
  }
  response.StatusCode = StatusCode::Completed;
  co_return response;
}

template <class TSuccessData, class TErrorData, class TRequestMessage>
engine::Task<ResponseMessage<TSuccessData, TErrorData>> UnityHttpClient::SendRecordAsync(
    std::string path, HttpMethod method, TRequestMessage requestMessage) const {
  std::string text;
  try {
    text =
        Calmorren::Serialization::ToJson(requestMessage, Calmorren::Serialization::NullValueHandling::Include).dump();
  } catch (const std::exception& error) {
    Calmorren::Logging::Log::Error("[KVRSDK][Http] Failed to serialize request");
    engine::Log::Exception(error);
    ResponseMessage<TSuccessData, TErrorData> response;
    response.RequestStartTime = Calmorren::DateTime::UtcNow();
    co_return response;
  }
  co_return co_await SendAsync<TSuccessData, TErrorData>(std::move(path), method, std::move(text));
}

}  // namespace ads::http

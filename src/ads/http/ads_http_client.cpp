/*
 * Sends the ads SDK's JSON requests and records how each one ended. Send builds the address,
 * turning a GET's JSON into a query, sets the headers, logs both directions and returns a plain
 * Exchange. It does not judge the status or parse the body: SendAsync does that with the Exchange,
 * and reports a body that does not fit through LogParseFailure.
 */
#include "ads/http/ads_http_client.h"

#include <array>
#include <cctype>
#include <chrono>
#include <typeinfo>

#include <fmt/format.h>

#include "foundation/http/http_logging.h"
#include "foundation/type_name.h"

namespace ads::http {
namespace {

using Calmorren::Logging::Log;
using Calmorren::Serialization::Json;

// Works byte by byte, so a UTF-8 character becomes one escape per byte: "é" gives "%C3%A9" and a
// space gives "%20". The bytes are taken as unsigned because std::isalnum is undefined for
// negative values.
std::string EscapeDataString(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~')
      escaped += static_cast<char>(c);
    else
      escaped += fmt::format("%{:02X}", c);
  }
  return escaped;
}

const char* ResultName(engine::WebRequestResult result) {
  switch (result) {
    case engine::WebRequestResult::InProgress: return "InProgress";
    case engine::WebRequestResult::Success: return "Success";
    case engine::WebRequestResult::ConnectionError: return "ConnectionError";
    case engine::WebRequestResult::ProtocolError: return "ProtocolError";
    case engine::WebRequestResult::DataProcessingError: return "DataProcessingError";
  }
  return "Unknown";
}

}  // namespace

std::string ToHttpVerb(HttpMethod method) {
  switch (method) {
    case HttpMethod::Get: return "GET";
    case HttpMethod::Post: return "POST";
    case HttpMethod::Put: return "PUT";
    case HttpMethod::Delete: return "DELETE";
  }
  return "";
}

// Copies the inner error's text, since the inner exception may be gone when this one is read.
// typeid on the reference gives the error's actual class, not std::exception.
ServerResponseDeserializationException::ServerResponseDeserializationException(const std::string& path,
                                                                               const std::exception& inner)
    : std::runtime_error("ServerResponseDeserializationException: " + std::string(inner.what()) + "\n" + path + "\n" +
                         Calmorren::ShortTypeName(typeid(inner))),
      message_(inner.what()),
      stackTrace_(path + "\n" + Calmorren::ShortTypeName(typeid(inner)) + "\n") {}

// {"a":1,"b":"x y"} becomes "a=1&b=x%20y", and {} becomes an empty query.
std::string GetQuery(std::string_view postContent) {
  const Json object = Json::parse(postContent);
  if (!object.is_object()) throw std::invalid_argument("a GET request's content is not a JSON object");
  std::string query;
  for (const auto& [name, value] : object.items()) {
    if (!query.empty()) query += '&';
    // dump() would keep a string's quotes, so strings are taken by value; null is sent as the word
    // null.
    query +=
        EscapeDataString(name) + "=" + EscapeDataString(value.is_string() ? value.get<std::string>() : value.dump());
  }
  return query;
}

std::string RequestAddress(std::string_view baseUri, std::string_view path, std::string_view query) {
  while (!baseUri.empty() && baseUri.front() == '/') baseUri.remove_prefix(1);
  while (!baseUri.empty() && baseUri.back() == '/') baseUri.remove_suffix(1);
  const auto scheme = baseUri.find("://");
  if (scheme == std::string_view::npos) throw std::invalid_argument("the base address is not absolute");
  // The search starts after "://" so that its slashes do not end the host. When nothing follows
  // the host, hostEnd is npos and the origin is the whole base.
  const auto hostEnd = baseUri.find_first_of("/?#", scheme + 3);
  const std::string_view origin = baseUri.substr(0, hostEnd);
  std::string_view baseQuery;
  if (hostEnd != std::string_view::npos) {
    const auto mark = baseUri.find('?', hostEnd);
    // Without a '#' the count is computed from npos and exceeds what is left, and substr then
    // stops at the end of the text.
    if (mark != std::string_view::npos) baseQuery = baseUri.substr(mark + 1, baseUri.find('#', mark) - mark - 1);
  }
  std::string address(origin);
  address += path.starts_with('/') ? "" : "/";
  address += path;
  // The two queries are never merged. For a base ending in /v1?k=1 and the path bid, an empty
  // query gives /bid?k=1 and the query a=2 gives /bid?a=2.
  const std::string_view effective = query.empty() ? baseQuery : query;
  if (!effective.empty()) address += "?" + std::string(effective);
  return address;
}

// The path is only a view, so its text must outlive the task; SendAsync keeps the string in its
// own frame while it awaits.
engine::Task<UnityHttpClient::Exchange> UnityHttpClient::Send(std::string_view path, HttpMethod method,
                                                              std::string postContent,
                                                              engine::CancellationToken cancellation) const {
  Exchange exchange;
  // `sent` stays false, which SendAsync turns into a Failed response with status 0.
  if (!baseUri_) co_return exchange;
  const auto started = std::chrono::steady_clock::now();
  exchange.verb = ToHttpVerb(method);
  const bool get = method == HttpMethod::Get;
  // Throws before anything is sent when the base has no scheme or a GET's content is not a JSON
  // object.
  exchange.address = RequestAddress(*baseUri_, path, get ? GetQuery(postContent) : std::string());
  Log::Info(fmt::format("[KVRSDK][Http] Request {} \"{}\"", exchange.verb, exchange.address));
  // Has to come before the content is moved into the request.
  Log::Verbose(Calmorren::Http::MaskCredentials(postContent));
  engine::WebRequest request(exchange.address, exchange.verb);
  // A GET's content is already in the address, and a DELETE goes out without a body.
  if (method == HttpMethod::Post || method == HttpMethod::Put) {
    request.SetUploadData(std::move(postContent));
    request.SetRequestHeader("Content-Type", "application/json");
  }
  // An empty token counts as none: no header is sent.
  if (bearerToken_ && !bearerToken_->empty()) request.SetRequestHeader("Authorization", "Bearer " + *bearerToken_);
  request.SetTimeoutSeconds(timeoutSeconds_);
  exchange.sent = true;
  // A cancellation leaves by exception here, so no response line is logged and no Exchange is
  // returned.
  co_await request.SendWebRequest(std::move(cancellation));
  // The results are copied out because the request is destroyed when this coroutine ends.
  exchange.done = request.isDone();
  exchange.result = request.result();
  exchange.status = request.responseCode();
  exchange.text = request.text();
  const auto millis =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
  Log::Info(fmt::format("[KVRSDK][Http] Response {} \"{}\" {} isDone: {} result: {} time: {} ms", exchange.verb,
                        exchange.address, exchange.status, exchange.done ? "True" : "False",
                        ResultName(exchange.result), millis));
  Log::Verbose(Calmorren::Http::MaskCredentials(exchange.text));
  co_return exchange;
}

// The error line names the request, the body goes only to the verbose level with credentials
// masked, and the exception carries the path and the parser's message.
void UnityHttpClient::LogParseFailure(const Exchange& exchange, const std::string& path, const std::exception& error) {
  Log::Error(fmt::format("[KVRSDK][Http] Failed to deserialize response {} \"{}\" {} isDone: {} result: {}",
                         exchange.verb, exchange.address, exchange.status, exchange.done ? "True" : "False",
                         ResultName(exchange.result)));
  Log::Verbose(Calmorren::Http::MaskCredentials(exchange.text));
  engine::Log::Exception(ServerResponseDeserializationException(path, error));
}

}  // namespace ads::http

/*
 * Sends one request per call and logs both directions with credentials masked. Send resolves the
 * path against the base address, has CreateUnityWebRequest set the fixed headers, adds the body,
 * then awaits the start handlers, the transfer and the finish handlers in that order. The calls
 * share only members that are set in the constructor, while everything about one request lives in
 * its own coroutine.
 */
#include "foundation/http/unity_http_connection.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/runtime/clock.h"
#include "foundation/http/http_connection_handlers.h"
#include "foundation/http/http_logging.h"

namespace Calmorren::Http {

UnityHttpConnection::UnityHttpConnection(std::string_view baseUri, Logging::ILoggerFactory* loggerFactory,
                                         std::optional<std::string> signatureKey,
                                         std::optional<std::string> authorizationToken,
                                         std::optional<Headers> additionalHeaders)
    : _logger(
          LoggerFactoryExtensions::GetHttpLogger(loggerFactory ? *loggerFactory : Logging::LoggerFactory::Default())),
      _baseUri(baseUri),
      _signatureKey(std::move(signatureKey)),
      _authorizationToken(std::move(authorizationToken)),
      _additionalHeaders(std::move(additionalHeaders)) {}

engine::WebRequest UnityHttpConnection::CreateUnityWebRequest(const std::string& absoluteUri,
                                                              const HttpMethod& httpMethod) const {
  engine::WebRequest request(absoluteUri, httpMethod.Method());
  request.SetRequestHeader("Content-Type", "application/json");
  // An absent optional leaves the header out; a present but empty string still sets it.
  if (_signatureKey) request.SetRequestHeader("Signature", *_signatureKey);
  if (_authorizationToken) request.SetRequestHeader("Authorization", "Bearer " + *_authorizationToken);
  if (_additionalHeaders)
    for (const auto& [name, value] : *_additionalHeaders) request.SetRequestHeader(name, value);
  return request;
}

// The arguments are taken by value because the coroutine reads them again after it has been
// suspended. The connection itself is reached through this, so it must outlive the task.
engine::Task<HttpResponse<>> UnityHttpConnection::Send(std::string path, std::optional<std::string> data,
                                                       HttpMethod httpMethod, engine::CancellationToken cancellation) {
  const std::string base = _baseUri.ToString();
  engine::WebRequest request = CreateUnityWebRequest(_baseUri.Resolve(path).ToString(), httpMethod);
  // A null Info() skips the formatting and masking as well as the log call.
  if (auto* info = _logger->Info())
    info->Log(fmt::format("Request {} \"{}{}\"\n{}\n", httpMethod.Method(), base, MaskQuery(path),
                          MaskCredentials(data.value_or(""), "application/json")));
  // This moves the body out of data, so the request has to be logged before it. For a method such
  // as GET, data appears in the log but is not uploaded.
  if (httpMethod.CarriesBody() && data && !data->empty()) request.SetUploadData(std::move(*data));

  // The measured time covers the start and finish handlers as well as the transfer. An exception
  // from any of the three awaits leaves the coroutine, and no response line is logged.
  auto stopwatch = engine::Stopwatch::StartNew();
  co_await HttpConnectionHandlers::RequestStarted(request, cancellation);
  co_await request.SendWebRequest(cancellation);
  co_await HttpConnectionHandlers::RequestFinished(request, cancellation);
  stopwatch.Stop();

  const auto status = static_cast<HttpStatusCode>(static_cast<std::int32_t>(request.responseCode()));
  std::string text = request.text();
  // Only a connection error is shown in the log line; the returned response carries
  // request.error() whatever the result was.
  std::string error = request.result() == engine::WebRequestResult::ConnectionError ? request.error() : std::string();
  if (auto* info = _logger->Info())
    info->Log(fmt::format("Response {} \"{}{}\" {} {}{} time: {} ms\n{}", httpMethod.Method(), base, MaskQuery(path),
                          static_cast<std::int32_t>(status), StatusCodeName(status),
                          error.empty() ? std::string() : " (" + error + ")",
                          static_cast<long long>(std::floor(stopwatch.ElapsedMilliseconds())),
                          MaskCredentials(text, request.GetResponseHeader("Content-Type").value_or(""))));
  // The text is moved only here because the log above still reads it.
  co_return HttpResponse<>(status, std::move(text), request.error());
}

}  // namespace Calmorren::Http

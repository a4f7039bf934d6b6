/*
 * Serializes a token request to JSON, posts it over the shared connection and reduces the reply to
 * accepted or not by its status code.
 */
#include "device/push/push_token_submitter.h"

#include "foundation/http/http_status_code.h"
#include "foundation/json_serializer.h"

namespace Calmorren::PushNotifications::Proxy::Host {

engine::Task<bool> PushTokenSubmitter::SendPushTokenRequest(HostPushTokenRequest request,
                                                             engine::CancellationToken cancellation) {
  // Unset fields stay in the body as explicit nulls, not left out.
  const std::string body =
      Serialization::JsonSerializer(Serialization::NullValueHandling::Include).ToText(request, false);
  const auto response = co_await _connection->Send(kPath, body, Http::HttpMethod::Post(), std::move(cancellation));
  co_return Http::HttpStatusCodeExtensions::IsSuccess(response.StatusCode);
}

}  // namespace Calmorren::PushNotifications::Proxy::Host

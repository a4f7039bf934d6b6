#pragma once

#include <optional>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::PushNotifications::Proxy::Host {

// The body of "/api/push_tokens/submit"; every member is written, a device
// without a token sends null.
struct HostPushTokenRequest {
  std::string _appId;
  std::string _installId;
  std::optional<std::string> _pushToken;
  std::string _permissionLevel;
  std::string _os;
  std::string _buildVariant;
  GLIMO_JSON_RECORD(HostPushTokenRequest, GLIMO_JSON_FIELD(_appId), GLIMO_JSON_FIELD(_installId),
                    GLIMO_JSON_FIELD(_pushToken), GLIMO_JSON_FIELD(_permissionLevel), GLIMO_JSON_FIELD(_os),
                    GLIMO_JSON_FIELD(_buildVariant))
};

}  // namespace Calmorren::PushNotifications::Proxy::Host

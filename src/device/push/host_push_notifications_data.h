#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/json_codec.h"

namespace Calmorren::PushNotifications::Proxy::Host {

// "PushNotifications/PushNotificationsData.json".
struct HostPushNotificationsData {
  std::vector<std::string> _registeredCategoryIds;
  bool _permissionWasRequested = false;
  std::optional<std::string> _pushToken;
  GLIMO_JSON_RECORD(HostPushNotificationsData, GLIMO_JSON_FIELD(_registeredCategoryIds),
                    GLIMO_JSON_FIELD(_permissionWasRequested), GLIMO_JSON_FIELD(_pushToken))
};

// The record an install starts from: what older versions kept in the
// preferences (a category list that is not a JSON list counts as empty).
HostPushNotificationsData DefaultPushNotificationsData();

}  // namespace Calmorren::PushNotifications::Proxy::Host

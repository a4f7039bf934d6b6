#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "device/api/i_push_notifications.h"

namespace Calmorren::PushNotifications {

// The native notification text {"notification_id": n, "channel_id": ...,
// "data": {"a": {payload}}} as NotificationData; what cannot be read is
// logged and left out (id -1 when there is none).
struct ParsedNotification {
  NotificationData data;
  std::optional<std::int64_t> id;
};
ParsedNotification ConvertFrom(const std::string& json);

// A notification's payload object as text values (nested values as their
// JSON text). Throws std::invalid_argument for JSON that is no object.
std::map<std::string, std::string> PayloadFrom(const nlohmann::json& object);

}  // namespace Calmorren::PushNotifications

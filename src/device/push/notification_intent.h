#pragma once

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

}  // namespace Calmorren::PushNotifications

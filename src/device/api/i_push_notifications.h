#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "device/api/notification_requests.h"
#include "device/api/permission_status.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"

namespace Calmorren::PushNotifications {

// One notification as reported to listeners; payload values are text (a
// value that is not text keeps its JSON form).
struct NotificationData {
  std::string NotificationId;
  std::optional<std::string> CategoryId;
  std::map<std::string, std::string> Payload;
};

// The push facade: permission, token and opened or received notifications.
class IPushNotifications {
 public:
  virtual ~IPushNotifications() = default;
  // A handler added while an opened notification is cached is called at
  // once with it.
  [[nodiscard]] virtual engine::Subscription OnPushNotificationOpened(
      std::function<void(const NotificationData&)> handler) = 0;
  virtual engine::Event<PermissionStatus>& OnPermissionStatusChanged() = 0;
  [[nodiscard]] virtual std::optional<std::string> PushToken() const = 0;
  [[nodiscard]] virtual std::string UserId() const = 0;
  [[nodiscard]] virtual PermissionStatus Status() const = 0;
  virtual void Init() = 0;
  virtual void SetupCategories(const std::vector<CategoryRequest>& categories) = 0;
  // The ids of the notifications scheduled.
  virtual std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                        const NotificationTimeRequest& timeRequest) = 0;
  std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                NotificationTimeRequest::Clock::time_point fireDate) {
    return ScheduleNotification(request, NotificationTimeRequest(fireDate));
  }
  virtual void Cancel(const std::string& id) = 0;
  virtual void CancelAll() = 0;
  // True exactly when the answer is Authorized.
  virtual engine::Task<bool> AskForPermissionsAsync() = 0;
  virtual void OpenNativeNotificationSettings() = 0;
};

}  // namespace Calmorren::PushNotifications

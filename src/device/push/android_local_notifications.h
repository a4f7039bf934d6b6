#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/api/i_push_notifications.h"
#include "device/api/notification_requests.h"
#include "device/push/host_push_notifications_proxy.h"
#include "platform/push/local_notifications_platform.h"

namespace Calmorren::PushNotifications {

// The app's notification channels and local notifications, and the local
// notifications the user opened or that arrived while the app ran.
class AndroidLocalNotifications {
 public:
  // Registered by the push service's SDK; never deleted.
  static constexpr const char* kFallbackChannel = "fcm_fallback_notification_channel";

  AndroidLocalNotifications(std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> proxy,
                            std::shared_ptr<platform::push::LocalNotificationsPlatform> platform,
                            Logging::ILoggerFactory& loggerFactory);

  engine::Event<const NotificationData&>& OnNotificationOpened() { return _opened; }
  engine::Event<const NotificationData&>& OnNotificationReceived() { return _received; }
  void Init();
  void SetupCategories(const std::vector<CategoryRequest>& categories);
  std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                const NotificationTimeRequest& timeRequest);
  void Cancel(const std::string& id);
  void CancelAll() { _platform->CancelAllNotifications(); }

 private:
  void CheckPushWasOpened();
  void HandleNotificationReceived(const platform::push::NotificationIntent& intent);
  [[nodiscard]] NotificationData ConvertFrom(const platform::push::NotificationIntent& intent) const;
  std::string Send(const NotificationRequest& request, NotificationTimeRequest::Clock::time_point fireTime,
                   std::optional<std::chrono::seconds> repeatInterval);

  std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> _proxy;
  std::shared_ptr<platform::push::LocalNotificationsPlatform> _platform;
  std::shared_ptr<Logging::ILogger<>> _logger;
  engine::Event<const NotificationData&> _opened;
  engine::Event<const NotificationData&> _received;
  std::int32_t _previousNotificationId = 0;
  engine::Subscription _focus;
};

// A fresh notification id: the 32-bit hash of the local time text
// "yyMMddHHmmssffffff", made non-negative, plus 0 to 9,999 at random.
std::int32_t GetRandomNotificationId();

}  // namespace Calmorren::PushNotifications

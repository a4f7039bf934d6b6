#pragma once

#include <memory>

#include "device/api/permission_status.h"
#include "device/push/host_push_notifications_proxy.h"
#include "engine/async/task.h"
#include "engine/runtime/event.h"
#include "platform/push/notification_permission_platform.h"

namespace Calmorren::PushNotifications {

// Whether the app may post notifications. NotDetermined until the first
// request; a change from the last status seen (kept across runs in
// "KVR_PushNotifications_CachedPermissionStatus") is raised once, also when
// it happened while the app was away.
class AndroidPushNotificationsPermissions {
 public:
  static constexpr const char* kCachedStatusKey = "KVR_PushNotifications_CachedPermissionStatus";

  AndroidPushNotificationsPermissions(std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> proxy,
                                      std::shared_ptr<platform::push::NotificationPermissionPlatform> platform,
                                      Logging::ILoggerFactory& loggerFactory);

  engine::Event<PermissionStatus>& PermissionStatusChanged() { return _changed; }
  [[nodiscard]] PermissionStatus Status() const;
  engine::Task<PermissionStatus> RequestPermission();
  void Init();

  // Platform states 0 to 5; an unknown state is logged and read as not
  // determined, so a new system value cannot stop the start-up.
  [[nodiscard]] PermissionStatus ToPermissionStatus(std::int32_t state) const;

 private:
  void CheckPermissionStatusChanged(PermissionStatus newStatus);

  std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> _proxy;
  std::shared_ptr<platform::push::NotificationPermissionPlatform> _platform;
  std::shared_ptr<Logging::ILogger<>> _logger;
  engine::Event<PermissionStatus> _changed;
  engine::Subscription _focus;
};

}  // namespace Calmorren::PushNotifications

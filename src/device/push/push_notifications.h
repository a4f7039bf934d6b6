/*
 * Puts the permission, local and remote channels behind the one IPushNotifications interface.
 * Queries such as Status and PushToken are passed on at each call, so their answers are not cached
 * here; scheduling and cancelling go to the local channel. The state kept here is the last opened
 * notification and the subscriptions that Init makes.
 */
#pragma once

#include <memory>
#include <optional>

#include "analytics/api/i_analytics.h"
#include "device/api/i_push_notifications.h"
#include "device/push/android_local_notifications.h"
#include "device/push/android_remote_push_notifications.h"
#include "device/push/push_notifications_permissions.h"
#include "device/push/push_token_sender.h"

namespace Calmorren::PushNotifications {

// The push facade: turns permission and token changes into analytics events
// and token submissions, and reports opened and received notifications.
class PushNotifications final : public IPushNotifications {
 public:
  PushNotifications(std::shared_ptr<AndroidPushNotificationsPermissions> permissions,
                    std::shared_ptr<AndroidLocalNotifications> local,
                    std::shared_ptr<AndroidRemotePushNotifications> remote, std::shared_ptr<PushTokenSender> sender,
                    std::shared_ptr<Analytics::IAnalytics> analytics, Logging::ILoggerFactory& loggerFactory);

  // Takes the handler instead of returning the event as OnPermissionStatusChanged does, because a
  // notification opened earlier has to be replayed to it.
  [[nodiscard]] engine::Subscription OnPushNotificationOpened(
      std::function<void(const NotificationData&)> handler) override;
  // Raised by PermissionObserver before it reports and submits, so subscribers hear of a change
  // ahead of analytics and the token sender.
  engine::Event<PermissionStatus>& OnPermissionStatusChanged() override { return _permissionChanged; }
  [[nodiscard]] std::optional<std::string> PushToken() const override { return _remote->PushToken(); }
  [[nodiscard]] std::string UserId() const override { return _remote->UserId(); }
  [[nodiscard]] PermissionStatus Status() const override { return _permissions->Status(); }
  // Call once: a second call would add the subscriptions again, and each notification would then
  // be handled twice.
  void Init() override;
  void SetupCategories(const std::vector<CategoryRequest>& categories) override { _local->SetupCategories(categories); }
  using IPushNotifications::ScheduleNotification;
  std::vector<std::string> ScheduleNotification(const NotificationRequest& request,
                                                const NotificationTimeRequest& timeRequest) override {
    return _local->ScheduleNotification(request, timeRequest);
  }
  void Cancel(const std::string& id) override { _local->Cancel(id); }
  void CancelAll() override { _local->CancelAll(); }
  engine::Task<bool> AskForPermissionsAsync() override;
  void OpenNativeNotificationSettings() override;

 private:
  void OnPushTokenChanged(const std::optional<std::string>& token);
  void PermissionObserver(PermissionStatus status);
  void HandleNotificationOpened(const NotificationData& data);
  void HandleNotificationReceived(const NotificationData& data);

  std::shared_ptr<AndroidPushNotificationsPermissions> _permissions;
  std::shared_ptr<AndroidLocalNotifications> _local;
  std::shared_ptr<AndroidRemotePushNotifications> _remote;
  std::shared_ptr<PushTokenSender> _sender;
  std::shared_ptr<Analytics::IAnalytics> _analytics;
  std::shared_ptr<Logging::ILogger<>> _logger;
  engine::Event<const NotificationData&> _opened;
  engine::Event<PermissionStatus> _permissionChanged;
  // Empty until a notification is opened, then the latest one for as long as this object lives.
  std::optional<NotificationData> _cachedOpenedNotificationData;
  // Last, so destroyed first: the handlers capture this and use the members above.
  std::vector<engine::Subscription> _subscriptions;
};

}  // namespace Calmorren::PushNotifications

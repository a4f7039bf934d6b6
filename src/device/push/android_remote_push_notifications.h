/*
 * Gives the push package the device's token and events for token changes and for notifications
 * received or opened. The token is not stored here but read from the proxy's record at each call.
 * PushNotifications::Init subscribes to the three events first and calls Init after that, so
 * whatever Init raises already has its handlers.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "device/api/i_push_notifications.h"
#include "device/push/host_push_notifications_proxy.h"
#include "device/push/push_notifications_permissions.h"
#include "engine/runtime/cancellation.h"
#include "engine/runtime/weak_anchor.h"

namespace Calmorren::PushNotifications {

// The device's push token from "com.calmorren.pushnotifications.
// NotificationManager" (retried 3, 6 and 9 s after failures, then given up
// for the run), and the remote notifications received or opened.
class AndroidRemotePushNotifications {
 public:
  static constexpr const char* kClassName = "com.calmorren.pushnotifications.NotificationManager";
  static constexpr const char* kCallbackObject = "NotificationManagerCallbacksBehaviour";
  // Belongs with the waits of 3, 6 and 9 s named above: change the two together.
  static constexpr int kMaxTokenRetries = 3;

  AndroidRemotePushNotifications(std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> proxy,
                                 std::shared_ptr<AndroidPushNotificationsPermissions> permissions,
                                 Logging::ILoggerFactory& loggerFactory);
  // The body runs before any member is destroyed, so the cancellation goes out while the events
  // and the proxy pointer still exist.
  ~AndroidRemotePushNotifications() { destroyed_.Cancel(); }
  AndroidRemotePushNotifications(const AndroidRemotePushNotifications&) = delete;
  AndroidRemotePushNotifications& operator=(const AndroidRemotePushNotifications&) = delete;

  engine::Event<const NotificationData&>& OnPushNotificationOpened() { return _opened; }
  engine::Event<const NotificationData&>& OnPushNotificationReceived() { return _received; }
  engine::Event<const std::optional<std::string>&>& OnPushTokenChanged() { return _tokenChanged; }
  // Returns a copy, which may be a token saved by an earlier run, since the proxy loads its record
  // from storage; nullopt while the record has none.
  [[nodiscard]] std::optional<std::string> PushToken() const { return _proxy->GetPushNotificationsData()._pushToken; }
  [[nodiscard]] const std::string& UserId() const { return _userId; }
  void Init();

 private:
  // A template without a body here, so each use needs its definition in sight. R comes first: a
  // call that wants a result names just that type.
  template <class R = void, class... Args>
  R CallManager(const char* method, Args&&... args) const;
  void HandleTokenReceived(const std::string& token);
  engine::Task<> HandleTokenFailedToReceive();
  void HandleMessageReceived(const std::string& json);
  void CheckPushWasOpened();

  std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> _proxy;
  std::shared_ptr<AndroidPushNotificationsPermissions> _permissions;
  std::shared_ptr<Logging::ILogger<>> _logger;
  engine::Event<const NotificationData&> _opened;
  engine::Event<const NotificationData&> _received;
  engine::Event<const std::optional<std::string>&> _tokenChanged;
  std::string _userId;
  std::optional<std::int64_t> _manager;
  bool _callbackCreated = false;
  std::int64_t _lastNotificationId = 0;
  int _requestTokenAttempts = 0;
  engine::Subscription _focus;
  // Cancelled in the destructor: a token retry still waiting then stops.
  engine::CancellationTokenSource destroyed_;
  // The receiver's handlers outlive this channel harmlessly; last.
  engine::WeakAnchor anchor_;
};

}  // namespace Calmorren::PushNotifications

/*
 * Connects the permission, local and remote channels to analytics, the token sender and the app's
 * own subscribers. Init installs the handlers and starts each channel; after that, permission and
 * token changes can lead to submissions, and notifications to analytics events. The sender drops a
 * pair it has already delivered, so the handlers here send without checking for repeats.
 */
#include "device/push/push_notifications.h"

#include "engine/android/android_java_class.h"
#include "engine/runtime/log.h"

namespace Calmorren::PushNotifications {
namespace {

std::optional<std::string> GetTemplateId(const NotificationData& data) {
  const auto found = data.Payload.find("template_id");
  return found == data.Payload.end() ? std::nullopt : std::optional<std::string>(found->second);
}

}  // namespace

PushNotifications::PushNotifications(std::shared_ptr<AndroidPushNotificationsPermissions> permissions,
                                     std::shared_ptr<AndroidLocalNotifications> local,
                                     std::shared_ptr<AndroidRemotePushNotifications> remote,
                                     std::shared_ptr<PushTokenSender> sender,
                                     std::shared_ptr<Analytics::IAnalytics> analytics,
                                     Logging::ILoggerFactory& loggerFactory)
    : _permissions(std::move(permissions)),
      _local(std::move(local)),
      _remote(std::move(remote)),
      _sender(std::move(sender)),
      _analytics(std::move(analytics)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "PushNotifications"})) {}

// Replays the last opened notification before subscribing, so a late subscriber still learns of
// it. The copy is not cleared afterwards: each later subscriber gets it too.
engine::Subscription PushNotifications::OnPushNotificationOpened(std::function<void(const NotificationData&)> handler) {
  if (_cachedOpenedNotificationData) handler(*_cachedOpenedNotificationData);
  return _opened.Subscribe(std::move(handler));
}

// Handlers are installed before their channel's Init, since it may raise from within:
// _permissions->Init() does so when the status changed while the app was away.
void PushNotifications::Init() {
  Write(_logger->Info(), "Init in progress");
  _sender->Init();
  _subscriptions.push_back(_remote->OnPushTokenChanged().Subscribe(
      [this](const std::optional<std::string>& token) { OnPushTokenChanged(token); }));
  _subscriptions.push_back(_permissions->PermissionStatusChanged().Subscribe(
      [this](PermissionStatus status) { PermissionObserver(status); }));
  _permissions->Init();
  _subscriptions.push_back(_local->OnNotificationReceived().Subscribe(
      [this](const NotificationData& data) { HandleNotificationReceived(data); }));
  _subscriptions.push_back(_local->OnNotificationOpened().Subscribe(
      [this](const NotificationData& data) { HandleNotificationOpened(data); }));
  _local->Init();
  _subscriptions.push_back(_remote->OnPushNotificationReceived().Subscribe(
      [this](const NotificationData& data) { HandleNotificationReceived(data); }));
  _subscriptions.push_back(_remote->OnPushNotificationOpened().Subscribe(
      [this](const NotificationData& data) { HandleNotificationOpened(data); }));
  _remote->Init();
  // Covers a start on which nothing changed and no handler ran. If a handler has just sent the
  // same pair, the sender ignores this one.
  _sender->SendPushToken(PushToken(), Status());
}

// While the permission is denied a new token is not sent from here; PermissionObserver submits the
// change to Denied, without a token.
void PushNotifications::OnPushTokenChanged(const std::optional<std::string>& token) {
  const PermissionStatus status = Status();
  if (status != PermissionStatus::Denied) _sender->SendPushToken(token, status);
}

// Only Denied and Authorized go on to analytics and the sender; for another status the event is
// raised and nothing more.
void PushNotifications::PermissionObserver(PermissionStatus status) {
  Write(_logger->Info(), "Permission status changed to " + std::string(NameOf(status)));
  _permissionChanged.Raise(status);
  if (status == PermissionStatus::Denied) {
    _analytics->SendPushNotificationPermissionDeniedEvent();
    _sender->SendPushToken(std::nullopt, PermissionStatus::Denied);
  } else if (status == PermissionStatus::Authorized) {
    _analytics->SendPushNotificationPermissionAuthorizedEvent();
    _sender->SendPushToken(PushToken(), PermissionStatus::Authorized);
  }
}

void PushNotifications::HandleNotificationOpened(const NotificationData& data) {
  Write(_logger->Info(), "Push Notification Opened.");
  _analytics->SendPushNotificationOpenedEvent(GetTemplateId(data));
  // Stored before the event is raised, so a handler that calls OnPushNotificationOpened meanwhile
  // is given this notification and not the previous one.
  _cachedOpenedNotificationData = data;
  _opened.Raise(data);
}

// Reports to analytics only, and not at all unless notifications are allowed; the opened path has
// no such check.
void PushNotifications::HandleNotificationReceived(const NotificationData& data) {
  const PermissionStatus status = Status();
  if (status != PermissionStatus::Authorized && status != PermissionStatus::Provisional) return;
  Write(_logger->Info(), "Push Notification Received");
  _analytics->SendPushNotificationReceivedEvent(GetTemplateId(data));
}

engine::Task<bool> PushNotifications::AskForPermissionsAsync() {
  Write(_logger->Info(), "Request notification permission");
  // Provisional counts as false here: true means full authorization.
  co_return co_await _permissions->RequestPermission() == PermissionStatus::Authorized;
}

void PushNotifications::OpenNativeNotificationSettings() {
  try {
    engine::android::AndroidJavaClass("com.calmorren.pushnotifications.NotificationSettings").CallStatic("open");
  } catch (const std::exception& failure) {
    engine::Log::Exception(failure);
  }
}

}  // namespace Calmorren::PushNotifications

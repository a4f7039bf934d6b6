#include "device/push/android_remote_push_notifications.h"

#include "device/push/notification_intent.h"
#include "engine/android/android_java_class.h"
#include "engine/android/native_message_receiver.h"
#include "engine/async/awaitables.h"

namespace Calmorren::PushNotifications {

AndroidRemotePushNotifications::AndroidRemotePushNotifications(
    std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> proxy,
    std::shared_ptr<AndroidPushNotificationsPermissions> permissions, Logging::ILoggerFactory& loggerFactory)
    : _proxy(std::move(proxy)),
      _permissions(std::move(permissions)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "PushNotifications"})) {}

template <class R, class... Args>
R AndroidRemotePushNotifications::CallManager(const char* method, Args&&... args) const {
  return engine::android::AndroidJavaClass(kClassName).CallStatic<R>(method, *_manager, std::forward<Args>(args)...);
}

void AndroidRemotePushNotifications::Init() {
  const std::weak_ptr<bool> alive = _alive;
  if (!_callbackCreated) {
    _callbackCreated = true;
    auto& receiver = engine::android::CreateCallbackObject(kCallbackObject);
    // The handlers outlive nothing: the object stays for the run, this
    // channel too, but a test may drop the channel first.
    receiver.On("OnTokenReceived", [this, alive](const std::string& token) {
      if (!alive.expired()) HandleTokenReceived(token);
    });
    receiver.On("OnTokenFailedToReceive", [this, alive](const std::string&) {
      if (!alive.expired()) HandleTokenFailedToReceive().Forget();
    });
    receiver.On("OnMessageReceived", [this, alive](const std::string& json) {
      if (!alive.expired()) HandleMessageReceived(json);
    });
  }
  _userId = _proxy->Identity().InstallId;
  _manager = engine::android::AndroidJavaClass(kClassName).CallStatic<std::int64_t>("getInstance");
  CallManager("onApplicationFocus", true);
  CallManager("requestToken");
  _focus = _proxy->ApplicationFocusEvent().Subscribe([this](bool hasFocus) {
    CallManager("onApplicationFocus", hasFocus);
    if (hasFocus) CheckPushWasOpened();
  });
  CheckPushWasOpened();
}

void AndroidRemotePushNotifications::HandleTokenReceived(const std::string& token) {
  auto data = _proxy->GetPushNotificationsData();
  data._pushToken = token;
  _proxy->SetPushNotificationsData(data);
  _tokenChanged.Raise(std::optional<std::string>(token));
}

engine::Task<> AndroidRemotePushNotifications::HandleTokenFailedToReceive() {
  if (_requestTokenAttempts >= kMaxTokenRetries) co_return;
  ++_requestTokenAttempts;
  const std::weak_ptr<bool> alive = _alive;
  co_await engine::Delay(3.0 * _requestTokenAttempts);
  if (!alive.expired()) CallManager("requestToken");
}

void AndroidRemotePushNotifications::HandleMessageReceived(const std::string& json) {
  const PermissionStatus status = _permissions->Status();
  if (status == PermissionStatus::Authorized) {
    _received.Raise(ConvertFrom(json).data);
  } else if (auto* info = _logger->Info()) {
    info->Log("Skipping OnPushNotificationReceived, permission status: " + std::string(NameOf(status)));
  }
}

void AndroidRemotePushNotifications::CheckPushWasOpened() {
  const auto intent = CallManager<std::optional<std::string>>("getLastNotificationIntent");
  if (!intent) return;
  // Text without an id cannot be told from the last one: not reported.
  const ParsedNotification parsed = ConvertFrom(*intent);
  if (!parsed.id || *parsed.id == _lastNotificationId) return;
  _lastNotificationId = *parsed.id;
  _opened.Raise(parsed.data);
}

}  // namespace Calmorren::PushNotifications

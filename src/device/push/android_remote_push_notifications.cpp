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
  const auto watch = anchor_.Watch();
  if (!_callbackCreated) {
    _callbackCreated = true;
    auto& receiver = engine::android::CreateCallbackObject(kCallbackObject);
    // The handlers outlive nothing: the object stays for the run, this
    // channel too, but a test may drop the channel first.
    receiver.On("OnTokenReceived", [this, watch](const std::string& token) {
      if (watch) HandleTokenReceived(token);
    });
    receiver.On("OnTokenFailedToReceive", [this, watch](const std::string&) {
      if (watch) HandleTokenFailedToReceive().Forget();
    });
    receiver.On("OnMessageReceived", [this, watch](const std::string& json) {
      if (watch) HandleMessageReceived(json);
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
  const engine::CancellationToken destroyed = destroyed_.Token();
  co_await engine::Delay(3.0 * _requestTokenAttempts);
  if (!destroyed.IsCancellationRequested()) CallManager("requestToken");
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

/*
 * Works out the notification permission from a saved flag and the platform's state, and reports
 * when it differs from the last one recorded. Init, a gain of focus and the end of a request all
 * lead to CheckPermissionStatusChanged, which holds the one comparison, so a change is raised once
 * whichever of them sees it first.
 */
#include "device/push/push_notifications_permissions.h"

#include "engine/async/awaitables.h"
#include "engine/prefs/player_prefs.h"

namespace Calmorren::PushNotifications {

AndroidPushNotificationsPermissions::AndroidPushNotificationsPermissions(
    std::shared_ptr<Proxy::Host::HostPushNotificationsProxy> proxy,
    std::shared_ptr<platform::push::NotificationPermissionPlatform> platform, Logging::ILoggerFactory& loggerFactory)
    : _proxy(std::move(proxy)),
      _platform(std::move(platform)),
      _logger(loggerFactory.GetLogger(Logging::Tags{"KVRSDK", "PushNotifications"})) {}

PermissionStatus AndroidPushNotificationsPermissions::ToPermissionStatus(std::int32_t state) const {
  switch (state) {
    case 0:
    case 4: return PermissionStatus::NotDetermined;
    case 1: return PermissionStatus::Authorized;
    case 2:
    case 3:
    case 5: return PermissionStatus::Denied;
    default:
      if (auto* error = _logger->Error())
        error->Log("Unknown notification permission state " + std::to_string(state) + "; read as NotDetermined");
      return PermissionStatus::NotDetermined;
  }
}

PermissionStatus AndroidPushNotificationsPermissions::Status() const {
  // The flag goes first: before a request, a platform state of 2 would otherwise read as Denied
  // although nothing was asked yet.
  if (!_proxy->GetPushNotificationsData()._permissionWasRequested) return PermissionStatus::NotDetermined;
  return ToPermissionStatus(_platform->PermissionToPost());
}

engine::Task<PermissionStatus> AndroidPushNotificationsPermissions::RequestPermission() {
  // Works on a copy and hands it back, so that the flag is saved as well as set. From then on
  // Status reads the platform's state.
  auto data = _proxy->GetPushNotificationsData();
  data._permissionWasRequested = true;
  _proxy->SetPushNotificationsData(data);
  _platform->StartPermissionRequest();
  std::int32_t state = _platform->PermissionRequestState();
  // State 4 means there is no answer yet; polling once a frame lets the engine run on meanwhile.
  while (state == 4) {
    co_await engine::NextFrame();
    state = _platform->PermissionRequestState();
  }
  const PermissionStatus status = ToPermissionStatus(state);
  CheckPermissionStatusChanged(status);
  co_return status;
}

void AndroidPushNotificationsPermissions::Init() {
  // Raises at once if the status changed between runs, so subscribe to PermissionStatusChanged
  // before calling Init.
  CheckPermissionStatusChanged(Status());
  _focus = _proxy->ApplicationFocusEvent().Subscribe([this](bool hasFocus) {
    if (hasFocus) CheckPermissionStatusChanged(Status());
  });
}

void AndroidPushNotificationsPermissions::CheckPermissionStatusChanged(PermissionStatus newStatus) {
  const auto cached = static_cast<PermissionStatus>(engine::PlayerPrefs::GetInt(kCachedStatusKey, 0));
  if (newStatus == cached) return;
  // Stored before raising, so a handler that leads back here finds the status equal and does not
  // raise it again. The number is kept across runs: renumbering PermissionStatus would change what
  // saved values mean.
  engine::PlayerPrefs::SetInt(kCachedStatusKey, static_cast<int>(newStatus));
  _changed.Raise(newStatus);
}

}  // namespace Calmorren::PushNotifications

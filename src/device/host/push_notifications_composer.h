/*
 * Declares the composer that owns the push facade and gives it to the host through its interface.
 * Construction and start are separate steps: the host can first pass PushNotifications() to other
 * parts, such as the popups, and call Initialize later.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "analytics/api/i_analytics.h"
#include "device/api/i_native_popup.h"
#include "device/push/push_notifications.h"
#include "foundation/http/i_http_connection.h"
#include "foundation/logger_factory.h"

namespace Calmorren::Host::PushNotifications {

// Builds the push package over the push data file and the push service's
// connection (the host picks the production or staging service);
// Initialize starts the facade.
class PushNotificationsComposer {
 public:
  // The focus event and the logger factory come in by reference, so the caller keeps owning them;
  // the other services are shared or copied in.
  PushNotificationsComposer(Logging::ILoggerFactory& loggerFactory,
                            std::function<::Calmorren::PushNotifications::Proxy::Host::PushAppIdentity()> identity,
                            engine::Event<bool>& applicationFocus,
                            std::shared_ptr<NativePopup::INativePopup> nativePopup,
                            std::shared_ptr<Analytics::IAnalytics> analytics,
                            std::shared_ptr<Http::IHttpConnection> pushService,
                            std::shared_ptr<platform::push::NotificationPermissionPlatform> permissionPlatform,
                            std::shared_ptr<platform::push::LocalNotificationsPlatform> localNotificationsPlatform);

  // The leading :: is needed because PushNotifications alone would name this composer's own
  // namespace or method.
  [[nodiscard]] std::shared_ptr<::Calmorren::PushNotifications::IPushNotifications> PushNotifications() const {
    return _pushNotifications;
  }
  // Acts on the very object that PushNotifications() returns, so holders of that pointer see the
  // started facade.
  void Initialize() { _pushNotifications->Init(); }

 private:
  // Set at the end of the constructor, after the parts it depends on, and not replaced afterwards.
  std::shared_ptr<::Calmorren::PushNotifications::IPushNotifications> _pushNotifications;
};

}  // namespace Calmorren::Host::PushNotifications

/*
 * Creates the desktop versions of the device plug-ins and registers them with the Java class
 * registry, so that code asking for a Java class gets one of these. The function keeps nothing
 * itself.
 */
#include "device/host/desktop_device_stand_ins.h"

#include "platform/consent/consent_form_window.h"
#include "platform/consent/desktop_google_cmp_plugin.h"
#include "platform/nativepopup/desktop_native_popup.h"
#include "platform/nativepopup/native_alert_window.h"
#include "platform/push/desktop_notification_manager.h"
#include "platform/review/desktop_native_review.h"

namespace Calmorren::Host {

void RegisterDesktopDeviceStandIns(engine::android::JavaClassRegistry& registry) {
  // Held in a local because it is needed twice: the window display is attached first, then the
  // same object is registered, so it is already able to show its form when it is looked up. The
  // alerts below follow the same order.
  auto consent = std::make_shared<platform::DesktopGoogleCmpPlugin>();
  platform::ShowConsentFormInWindow(*consent);
  registry.Register(consent);
  registry.Register(std::make_shared<platform::DesktopNativeReview>());
  auto alerts = std::make_shared<platform::DesktopNativePopup>();
  platform::ShowAlertsInWindow(*alerts);
  registry.Register(alerts);
  registry.Register(std::make_shared<platform::push::DesktopNotificationManager>());
  registry.Register(std::make_shared<platform::push::DesktopNotificationSettings>());
}

}  // namespace Calmorren::Host

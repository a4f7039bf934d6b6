/*
 * Checks that the desktop registration covers the Java class names used by the consent, review,
 * popup and push code, since a name without an entry could not be found at run time.
 */
#include "device/host/desktop_device_stand_ins.h"

#include <gtest/gtest.h>

#include "device/consent/android_google_cmp.h"
#include "device/nativepopup/android_native_popup.h"
#include "device/push/android_remote_push_notifications.h"
#include "device/rateus/native_review_plugin.h"

namespace Calmorren::Host {
namespace {

// Every class the device code calls has a desktop stand-in under that name.
TEST(DesktopDeviceStandIns, AnswerUnderTheNamesTheDeviceCodeCalls) {
  // A registry of its own, so a class is found only if the call below registered it.
  engine::android::JavaClassRegistry registry;
  RegisterDesktopDeviceStandIns(registry);
  for (const char* name :
       {GoogleCMP::AndroidGoogleCMP::kClassName, Popups::RateUs::AndroidNativeReviewPlugin::kClassName,
        NativePopup::AndroidNativePopup::kClassName, PushNotifications::AndroidRemotePushNotifications::kClassName,
        "com.calmorren.pushnotifications.NotificationSettings"}) {
    SCOPED_TRACE(name);
    EXPECT_NE(registry.Find(name), nullptr);
  }
}

}  // namespace
}  // namespace Calmorren::Host

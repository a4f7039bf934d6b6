/*
 * Passes every consent question to a static Java method of the plug-in class and hands back the
 * answer. Nothing is cached here, so each call asks Java again.
 */
#include "device/consent/android_google_cmp.h"

#include "engine/android/android_java_class.h"

namespace Calmorren::GoogleCMP {
namespace {

// R may be void as well, since C++ allows returning a void expression.
template <class R>
R CallPlugin(const char* method) {
  return engine::android::AndroidJavaClass(AndroidGoogleCMP::kClassName).CallStatic<R>(method);
}

}  // namespace

bool AndroidGoogleCMP::ValidateIntegration() { return CallPlugin<bool>("validateIntegration"); }
bool AndroidGoogleCMP::ConsentRequired() { return CallPlugin<bool>("getConsentRequired"); }
void AndroidGoogleCMP::ShowPopup() { CallPlugin<void>("showCMPPopup"); }
bool AndroidGoogleCMP::RequestConsentInfoUpdateFinished() {
  return CallPlugin<bool>("getRequestConsentInfoUpdateFinished");
}

}  // namespace Calmorren::GoogleCMP

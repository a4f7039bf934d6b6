/*
 * Builds each composer's service in its constructor's initialiser list, as the members are const;
 * the consent manager wraps the Android consent plug-in.
 */
#include "app/boot/host_composers.h"

#include "device/consent/android_google_cmp.h"
#include "device/consent/google_cmp_manager.h"
#include "device/nativepopup/android_native_popup.h"

namespace Calmorren::Host {

NativePopupComposer::NativePopupComposer() : NativePopup(NativePopup::NativePopupFactory().Create()) {}

GoogleCmpComposer::GoogleCmpComposer()
    : GoogleCmpManager(std::make_shared<GoogleCMP::GoogleCmpManager>(std::make_shared<GoogleCMP::AndroidGoogleCMP>())) {
}

}  // namespace Calmorren::Host

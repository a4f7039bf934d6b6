#pragma once

#include "platform/nativepopup/desktop_native_popup.h"

namespace platform {

// Draws each alert of the desktop native popup as a dialog in the window,
// newest on top; its buttons answer it.
void ShowAlertsInWindow(DesktopNativePopup& nativePopup);

}  // namespace platform

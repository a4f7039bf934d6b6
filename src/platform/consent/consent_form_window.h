#pragma once

#include "platform/consent/desktop_google_cmp_plugin.h"

namespace platform {

// Draws the desktop consent form in the window while it is open; its two
// buttons answer it, as a person would on the device.
void ShowConsentFormInWindow(DesktopGoogleCmpPlugin& plugin);

}  // namespace platform

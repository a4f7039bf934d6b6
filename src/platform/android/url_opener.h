#pragma once

#include <string>

namespace platform::android {

// Opens `url` in the app that handles it (the store app for "market://"
// links) by starting a view intent from the running activity. Throws what
// the device throws (no such activity, a malformed address); on desktop the
// player's stand-in hands the address to engine::Application::OpenURL.
void OpenUrl(const std::string& url);

// The web page that stands in for a store link on a machine without the
// store app; other addresses come back as they are.
std::string DesktopAddress(const std::string& url);

}  // namespace platform::android

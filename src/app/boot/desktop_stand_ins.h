#pragma once

namespace engine::android {
class JavaClassRegistry;
}

namespace app {

// On the desktop the maker's Android plug-ins and the device's own answer
// through their stand-ins: the platform plug-ins, the consent, review,
// alert and notification plug-ins, the haptic helper, and the support
// desk's built-in asset.
void RegisterDesktopStandIns(engine::android::JavaClassRegistry& registry);

}  // namespace app

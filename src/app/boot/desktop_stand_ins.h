#pragma once

namespace engine::android {
class JavaClassRegistry;
}

namespace app {

// On the desktop the maker's Android plug-ins and the device's own answer
// through their stand-ins: the platform plug-ins, the consent, review,
// alert and notification plug-ins, and the haptic helper.
void RegisterDesktopStandIns(engine::android::JavaClassRegistry& registry);

}  // namespace app

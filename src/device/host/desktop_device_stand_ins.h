#pragma once

#include "engine/android/java_class_registry.h"

namespace Calmorren::Host {

// Puts the desktop stand-ins of the device plug-ins into `registry` under
// their Java class names: consent, native review, native alerts (drawn in
// the window), notification manager and settings. Each reads its outcome
// from the launch arguments.
void RegisterDesktopDeviceStandIns(engine::android::JavaClassRegistry& registry);

}  // namespace Calmorren::Host

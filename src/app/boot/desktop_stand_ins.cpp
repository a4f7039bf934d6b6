#include "app/boot/desktop_stand_ins.h"

#include <memory>
#include <optional>

#include "device/host/desktop_device_stand_ins.h"
#include "engine/android/java_class_registry.h"
#include "platform/adnetworks/desktop_ad_network.h"
#include "platform/android/desktop_plug_ins.h"
#include "platform/haptics/desktop_haptic_helper.h"
#include "platform/zendesk/zendesk_sdk.h"

namespace app {

// The first four registrations go into `registry`; the support desk's call takes no registry, so
// its set-up is not tied to the one passed in.
void RegisterDesktopStandIns(engine::android::JavaClassRegistry& registry) {
  platform::android::RegisterDesktopPlugIns(registry);
  platform::adnetworks::RegisterDesktopAdNetworks(registry);
  Calmorren::Host::RegisterDesktopDeviceStandIns(registry);
  registry.Register(std::make_shared<platform::DesktopHapticHelper>());
  // The support desk's SDK ships as a built-in asset; no custom ticket fields.
  platform::zendesk::RegisterDesktopZendesk(std::nullopt);
}

}  // namespace app

/*
 * Registers the haptic service as a singleton; the dependency types follow the order of the
 * HapticService constructor, with the logger factory passed as a reference.
 */
#include "device/haptics/haptics_registration.h"

#include "device/haptics/haptic_service.h"

namespace device {

void RegisterHaptics(engine::di::ContainerBuilder& builder) {
  builder
      .Register<HapticService, foundation::IUnityEventsService, Calmorren::HapticFeedback::IHapticFeedback,
                engine::di::Ref<Calmorren::Logging::ILoggerFactory>>(engine::di::Lifetime::Singleton)
      .As<engine::di::IInitializable, engine::IDisposable, IHapticService>();
}

}  // namespace device

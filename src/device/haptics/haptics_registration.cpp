#include "device/haptics/haptics_registration.h"

#include "device/haptics/haptic_service.h"

namespace device {

void RegisterHaptics(engine::di::ContainerBuilder& builder) {
  builder
      .RegisterFactory<HapticService>(engine::di::Lifetime::Singleton,
                                      [](engine::di::IObjectResolver& r) {
                                        return std::make_shared<HapticService>(
                                            r.Resolve<foundation::IUnityEventsService>(),
                                            r.Resolve<Calmorren::HapticFeedback::IHapticFeedback>(),
                                            *r.Resolve<Calmorren::Logging::ILoggerFactory>());
                                      })
      .As<engine::di::IInitializable, engine::IDisposable, IHapticService>();
}

}  // namespace device

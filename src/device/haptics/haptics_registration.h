#pragma once

#include "engine/di/container_builder.h"

namespace device {

// Registers the haptic service, one for the application (HapticService as
// IHapticService; it initialises and is disposed with the scope).
//
// Needs these registered by the caller: foundation::IUnityEventsService,
// Calmorren::HapticFeedback::IHapticFeedback and
// Calmorren::Logging::ILoggerFactory.
void RegisterHaptics(engine::di::ContainerBuilder& builder);

}  // namespace device

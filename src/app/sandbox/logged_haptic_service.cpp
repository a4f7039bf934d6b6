/*
 * Turns each haptic request into one info line in the log, naming the requested type.
 */
#include "app/sandbox/logged_haptic_service.h"

#include <string>

#include "engine/runtime/log.h"

namespace sandbox {

void LoggedHapticService::TriggerGlimoType(device::GlimoHapticType type) {
  engine::Log::Info("[Haptic] Triggering " + std::string(device::ToString(type)));
}

}  // namespace sandbox

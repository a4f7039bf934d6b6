/*
 * Serves a permission state held in memory; starting a request arms a countdown that
 * PermissionRequestState uses up before it gives that state.
 */
#include "platform/push/notification_permission_platform.h"

#include <charconv>
#include <string>

#include "engine/runtime/application.h"

namespace platform::push {

DesktopNotificationPermission::DesktopNotificationPermission() {
  const std::string text = engine::Application::CommandLineValue("notification-permission").value_or("1");
  // Text that is no number leaves the member's default, 1, in place.
  std::from_chars(text.data(), text.data() + text.size(), systemState_);
}

void DesktopNotificationPermission::StartPermissionRequest() {
  ++requests_;
  readsLeft_ = pendingReads_;
}

std::int32_t DesktopNotificationPermission::PermissionRequestState() const {
  // With the default of 2 pending reads, the first two reads after a request give 4 and the third
  // gives the held state.
  if (readsLeft_ > 0) {
    --readsLeft_;
    return 4;
  }
  return systemState_;
}

}  // namespace platform::push

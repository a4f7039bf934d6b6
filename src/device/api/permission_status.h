#pragma once

#include <cstdint>
#include <string_view>

namespace Calmorren::PushNotifications {

// Whether the app may post notifications; the value names are the text form.
enum class PermissionStatus : std::int32_t {
  NotDetermined = 0,
  Denied = 1,
  Authorized = 2,
  Provisional = 3,
  Ephemeral = 4
};

constexpr std::string_view NameOf(PermissionStatus status) {
  switch (status) {
    case PermissionStatus::NotDetermined: return "NotDetermined";
    case PermissionStatus::Denied: return "Denied";
    case PermissionStatus::Authorized: return "Authorized";
    case PermissionStatus::Provisional: return "Provisional";
    case PermissionStatus::Ephemeral: return "Ephemeral";
  }
  return "NotDetermined";
}

}  // namespace Calmorren::PushNotifications

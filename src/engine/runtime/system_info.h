#pragma once

#include <string>

namespace engine {

// Facts about the device the game runs on. Each can be posed, so a test or a
// desktop run can stand in for another device: the model by
// $GLIMO_DEVICE_MODEL or SetDeviceModel, the rest by the launch arguments
// --device-os=TEXT and --device-id=TEXT.
class SystemInfo {
 public:
  // The device model; "Desktop" on desktop unless posed.
  static const std::string& deviceModel();
  static void SetDeviceModel(std::string model);
  // The operating system's description; on desktop "<system> <release>
  // <machine>" as the kernel names them.
  static std::string OperatingSystem();
  // A stable id of this device; on desktop derived from the machine id,
  // "n/a" where there is none.
  static std::string DeviceUniqueIdentifier();
  // The local time zone as "(UTC+hh:mm) NAME", its offset from UTC now and
  // its abbreviation ("(UTC) UTC" at no offset); follows $TZ.
  static std::string TimeZoneDisplayName();
};

}  // namespace engine

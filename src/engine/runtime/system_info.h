#pragma once

#include <string>

namespace engine {

// Facts about the device the game runs on. Each can be posed by a launch
// argument, so a test or a desktop run can stand in for another device:
// --device-os=TEXT and --device-id=TEXT.
class SystemInfo {
 public:
  // The operating system's description; on desktop "<system> <release>
  // <machine>" as the kernel names them.
  static std::string OperatingSystem();
  // A stable id of this device; on desktop derived from the machine id,
  // "n/a" where there is none.
  static std::string DeviceUniqueIdentifier();
};

}  // namespace engine

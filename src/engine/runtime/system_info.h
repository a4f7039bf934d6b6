#pragma once

#include <string>

namespace engine {

// What the device says about itself. On desktop the model is
// $GLIMO_DEVICE_MODEL or "Desktop"; tests set it.
class SystemInfo {
 public:
  static const std::string& deviceModel();
  static void SetDeviceModel(std::string model);
  // "Linux", "Android", "Windows" or "macOS" with no version on desktop.
  static const std::string& operatingSystem();
};

}  // namespace engine

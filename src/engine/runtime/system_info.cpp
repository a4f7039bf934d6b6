#include "engine/runtime/system_info.h"

#include <cstdlib>

namespace engine {
namespace {

std::string& Model() {
  static std::string model = [] {
    const char* env = std::getenv("GLIMO_DEVICE_MODEL");
    return std::string(env && *env ? env : "Desktop");
  }();
  return model;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return Model(); }
void SystemInfo::SetDeviceModel(std::string model) { Model() = std::move(model); }

const std::string& SystemInfo::operatingSystem() {
#if defined(__ANDROID__)
  static const std::string os = "Android";
#elif defined(__APPLE__)
  static const std::string os = "macOS";
#elif defined(_WIN32)
  static const std::string os = "Windows";
#else
  static const std::string os = "Linux";
#endif
  return os;
}

}  // namespace engine

#include "backend/identity/operating_system_provider.h"

#include "engine/runtime/system_info.h"

namespace Calmorren::AppInfo {

std::string OperatingSystemProvider::OperatingSystem() const { return engine::SystemInfo::OperatingSystem(); }
std::string AmazonOperatingSystemProvider::OperatingSystem() const {
  return "Amazon " + engine::SystemInfo::OperatingSystem();
}
std::string EditorOperatingSystemProvider::OtherEditor() { return "Editor " + engine::SystemInfo::OperatingSystem(); }

}  // namespace Calmorren::AppInfo

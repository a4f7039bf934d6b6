/*
 * Describes the device from launch arguments, the environment, the kernel and the C time library,
 * with a fixed text to fall back on when a source gives nothing. The operating system and device
 * id take a launch argument first and read the system only without one. The model is the one piece
 * of shared state: it is filled at first use, and the setter overwrites it.
 */
#include "engine/runtime/system_info.h"

#include <sys/utsname.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

#include "engine/runtime/application.h"

namespace engine {
namespace {

// The starting hash is a parameter so that one text can give two different values, which
// DeviceUniqueIdentifier joins into 32 digits.
std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash) {
  for (const unsigned char c : text) hash = (hash ^ c) * 0x100000001b3ULL;
  return hash;
}

std::string Hex(std::uint64_t value) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Fills from the right, so 0x1f becomes fourteen zeros followed by 1f.
  for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xf];
  return text;
}

std::string& Model() {
  static std::string model = [] {
    const char* env = std::getenv("GLIMO_DEVICE_MODEL");
    // A variable that is set but empty counts as unset.
    return std::string(env && *env ? env : "Desktop");
  }();
  return model;
}

}  // namespace

const std::string& SystemInfo::deviceModel() { return Model(); }
void SystemInfo::SetDeviceModel(std::string model) { Model() = std::move(model); }

std::string SystemInfo::OperatingSystem() {
  if (auto posed = Application::CommandLineValue("device-os")) return *posed;
  utsname name{};
  if (uname(&name) != 0) return "Unknown";
  return std::string(name.sysname) + " " + name.release + " " + name.machine;
}

std::string SystemInfo::DeviceUniqueIdentifier() {
  if (auto posed = Application::CommandLineValue("device-id")) return *posed;
  std::ifstream file("/etc/machine-id");
  const std::string machine((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // A file that cannot be opened also reads as empty.
  if (machine.empty()) return "n/a";
  // The raw machine id is not handed out; a hash of it identifies as well.
  return Hex(Fnv1a(machine, 0xcbf29ce484222325ULL)) + Hex(Fnv1a(machine, 0x84222325cbf29ce4ULL));
}

std::string SystemInfo::TimeZoneDisplayName() {
  ::tzset();  // localtime_r alone need not notice a changed $TZ
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (::localtime_r(&now, &local) == nullptr) return "(UTC) UTC";
  const std::string name = local.tm_zone != nullptr && *local.tm_zone != '\0' ? local.tm_zone : "UTC";
  if (local.tm_gmtoff == 0) return "(UTC) " + name;
  // The sign is printed separately, so the division works on a positive number: -12600 seconds is
  // 210 minutes and prints as UTC-03:30.
  const long minutes = std::labs(local.tm_gmtoff) / 60;
  char offset[24];
  std::snprintf(offset, sizeof offset, "(UTC%c%02ld:%02ld) ", local.tm_gmtoff < 0 ? '-' : '+', minutes / 60,
                minutes % 60);
  return offset + name;
}

}  // namespace engine

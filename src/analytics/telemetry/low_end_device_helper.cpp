/*
 * Judges the device in two steps: an old Android version is enough by itself, otherwise weak
 * hardware must collect two of three points. CurrentDevice gathers the figures, and
 * IsThisALowEndDevice keeps those of its first call for the rest of the run. A hardware figure
 * that cannot be read is 0, which scores as weak.
 */
#include "analytics/telemetry/low_end_device_helper.h"

#include <charconv>
#include <sstream>
#include <thread>
#include <vector>

#include "analytics/telemetry/logger_helper.h"
#include "engine/android/android_java_class.h"
#include "engine/android/android_java_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/system_info.h"
#include "engine/ui/screen.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::Telemetry {
namespace {

// Inclusive: 12 itself counts as unsupported.
constexpr int kLastUnsupportedAndroidVersion = 12;

std::int64_t TotalMemoryMb() {
  try {
    const engine::android::AndroidJavaClass plugIn(platform::android::kMemoryPluginClass);
    const engine::android::AndroidJavaObject info(plugIn.CallStatic<engine::android::JavaObjectPtr>("getMemoryInfo"));
    // Bytes to megabytes, rounded down: 3221225472 gives 3072.
    return info.Get<std::int64_t>("totalMem") >> 20;
  } catch (const engine::android::JavaException&) {
    return 0;
  }
}

}  // namespace

bool LowEndDeviceHelper::IsAndroidVersionUnsupported(const std::string& operatingSystem) {
  std::istringstream words(operatingSystem);
  std::vector<std::string> parts;
  for (std::string word; words >> word;) parts.push_back(word);
  // A text of fewer than three words has no version to read and does not count as unsupported.
  if (parts.size() < 3) return false;
  double version = 0;
  const auto& text = parts[2];
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), version);
  // The whole word must be a number. "Android OS 13 / API-33" gives 13, which is above 12, so the
  // result is false; "Android OS 11 / API-30" gives true.
  return error == std::errc() && end == text.data() + text.size() && version <= kLastUnsupportedAndroidVersion;
}

bool LowEndDeviceHelper::IsLowEndDevice(const DeviceSpecs& specs) {
  if (IsAndroidVersionUnsupported(specs.operatingSystem)) {
    LoggerHelper::Log("Device detected as Low-End based on Operating System.");
    return true;
  }
  int score = 0;
  // Width and height share one point. A 1080 by 1920 screen with 1800 MB and 4 cores scores 1 and
  // passes; with 2 cores it scores 2 and is low-end.
  if (specs.screenWidth < kLowEndScreenWidth || specs.screenHeight < kLowEndScreenHeight) ++score;
  if (specs.availableRamMb < kLowEndRamThresholdMb) ++score;
  if (specs.cpuCores < kLowEndCpuCoresThreshold) ++score;
  if (score < kLowEndDeviceScoreThreshold) return false;
  LoggerHelper::Log("Device detected as Low-End based on hardware specs.");
  return true;
}

LowEndDeviceHelper::DeviceSpecs LowEndDeviceHelper::CurrentDevice() {
  DeviceSpecs specs;
  specs.operatingSystem = engine::SystemInfo::OperatingSystem();
  // With no current loop there is no screen to ask, and both sizes stay 0.
  if (auto* loop = engine::PlayerLoop::TryCurrent()) {
    const auto& screen = loop->Service<engine::Screen>();
    specs.screenWidth = screen.width();
    specs.screenHeight = screen.height();
  }
  specs.availableRamMb = TotalMemoryMb();
  // The standard library may return 0 here when the core count is unknown.
  specs.cpuCores = static_cast<int>(std::thread::hardware_concurrency());
  return specs;
}

bool LowEndDeviceHelper::IsThisALowEndDevice() {
  static const DeviceSpecs device = CurrentDevice();
  return IsLowEndDevice(device);
}

}  // namespace Calmorren::Telemetry

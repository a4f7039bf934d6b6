#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/java_class.h"
#include "engine/android/java_class_registry.h"
#include "engine/android/java_object.h"
#include "engine/runtime/event.h"
#include "platform/telemetry/telemetry_class_names.h"

// Desktop stand-ins of the telemetry plug-in classes. They read what Linux
// offers and can be posed with launch arguments:
//   --device-sdk-int=N            "SDK_INT" of the build version (default 34)
//   --thermal-status=N            a fixed Android thermal status instead of
//                                 the hottest /sys/class/thermal zone
//   --battery-level=0.0..1.0      instead of /sys/class/power_supply
//   --battery-status=NAME         Unknown|Charging|Discharging|NotCharging|Full
// Process memory is VmRSS of /proc/self/status. Times run on the current
// frame loop's clock, so tests stepping a manual clock control them.
namespace platform::telemetry {

// The performance-trace wrapper: keeps what it was asked, and logs each
// trace that ends while it is enabled.
class DesktopPerformanceWrapper final : public engine::android::JavaClass {
 public:
  struct Call {
    std::string method;
    std::vector<engine::android::JavaValue> args;
  };

  DesktopPerformanceWrapper();

  [[nodiscard]] const std::vector<Call>& calls() const { return state_->calls; }
  [[nodiscard]] int instancesHandedOut() const { return state_->instances; }

 private:
  struct State {
    std::vector<Call> calls;
    int instances = 0;
    bool enabled = false;
    std::vector<std::pair<std::string, double>> running;
  };
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// The hottest thermal zone as an Android thermal status; nullopt without one.
std::optional<std::int32_t> ReadThermalStatus();

// The thermal-status plug-in. Listeners are told of a change from the frame
// loop: the zones are read every 10 s while one is registered, and Post
// hands tests a status at once.
class DesktopThermalStatus final : public engine::android::JavaClass {
 public:
  using Reader = std::function<std::optional<std::int32_t>()>;
  struct State {
    Reader read;
    std::vector<engine::android::JavaObjectPtr> listeners;
    std::optional<std::int32_t> last;
    bool polling = false;
  };

  // `read` gives the current status (nullopt: none known).
  explicit DesktopThermalStatus(Reader read = ReadThermalStatus);

  // Tells every listener of `status` now.
  void Post(std::int32_t status);
  [[nodiscard]] std::size_t listenerCount() const { return state_->listeners.size(); }

 private:
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Battery level 0..1 of the first battery, -1 without one.
double ReadBatteryLevel();
BatteryStatus ReadBatteryStatus();
// Resident memory of this process in bytes, 0 when unknown.
std::int64_t ReadProcessUsedMemory();
// The "VmRSS:" line of a /proc/<pid>/status text in bytes, 0 without one.
std::int64_t ResidentBytesOfStatus(std::string_view status);

std::shared_ptr<engine::android::JavaClass> MakeDesktopActivityStartupTime();
std::shared_ptr<engine::android::JavaClass> MakeDesktopResumeTime();
std::shared_ptr<engine::android::JavaClass> MakeDesktopBuildVersion();
std::shared_ptr<engine::android::JavaClass> MakeDesktopDeviceStatus();

void RegisterDesktopTelemetryPlugIns(engine::android::JavaClassRegistry& registry);

}  // namespace platform::telemetry

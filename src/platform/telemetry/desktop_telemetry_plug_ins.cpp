/*
 * Answers the telemetry plug-in's Java calls on a Linux desktop from launch arguments, sysfs and
 * procfs. RegisterDesktopTelemetryPlugIns puts one class of each kind into the registry, and
 * callers then reach the readers through methods defined by name. The performance and thermal
 * classes keep their data in a shared State that their handlers capture, strongly in the first and
 * weakly in the second. Registration also fixes the zero point of the two startup clocks, so it
 * belongs early in the run.
 */
#include "platform/telemetry/desktop_telemetry_plug_ins.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <system_error>

#include "engine/async/awaitables.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "platform/telemetry/telemetry_class_names.h"

namespace platform::telemetry {
namespace {

using engine::android::FromJava;
using engine::android::JavaClass;
using engine::android::JavaException;
using engine::android::JavaObject;
using engine::android::JavaObjectPtr;
using engine::android::JavaValue;
using Args = std::span<const JavaValue>;

constexpr std::int32_t kDesktopSdkInt = 34;
constexpr double kThermalPollSeconds = 10.0;

// Turns a call with too few arguments into a JavaException naming the method, instead of an index
// past the span.
const JavaValue& Argument(Args args, std::size_t index, const char* method) {
  if (index >= args.size()) throw JavaException(std::string("missing argument of ") + method);
  return args[index];
}

// A file that cannot be opened and an empty file both give nullopt; a blank first line gives an
// empty string.
std::optional<std::string> ReadFirstLine(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::string line;
  if (!in || !std::getline(in, line)) return std::nullopt;
  return line;
}

// The standard parsers throw on text without a leading number, which becomes nullopt here. They
// stop at the first unfitting character, so "34abc" reads as 34.
template <class T>
std::optional<T> Parse(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  try {
    if constexpr (std::is_floating_point_v<T>)
      return static_cast<T>(std::stod(*text));
    else
      return static_cast<T>(std::stoll(*text));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

// The first power supply of type "Battery".
std::optional<std::filesystem::path> BatteryFolder() {
  // With an error code passed, a folder that cannot be opened yields no entries rather than an
  // exception, and the search falls through to nullopt.
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/power_supply", error))
    if (ReadFirstLine(entry.path() / "type") == "Battery") return entry.path();
  return std::nullopt;
}

// Seconds on the running loop's clock (a manual clock in tests).
double LoopSeconds() {
  if (auto* loop = engine::PlayerLoop::TryCurrent()) return loop->clock().Seconds();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Rounds to the nearest millisecond: from 2.0 s to 3.2504 s gives 1250.
std::int64_t MillisecondsSince(double seconds) { return std::llround((LoopSeconds() - seconds) * 1000.0); }

// Both clocks of the telemetry plug-in count from the desktop process's start.
double ProcessStartSeconds() {
  // Set by the first call and kept from then on. The two startup factories call this early;
  // otherwise the first query would itself become the zero point.
  static const double start = LoopSeconds();
  return start;
}

}  // namespace

// A launch argument that parses wins over the sensors; one that does not parse is ignored and the
// zones are read.
std::optional<std::int32_t> ReadThermalStatus() {
  if (const auto posed = Parse<std::int32_t>(engine::Application::CommandLineValue("thermal-status"))) return posed;
  std::optional<double> hottest;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/sys/class/thermal", error)) {
    // The folder also lists cooling devices, so only names that begin with the prefix count.
    if (entry.path().filename().string().rfind("thermal_zone", 0) != 0) continue;
    // Zones report thousandths of a degree, so 45000 is 45 °C. The first reading seeds the
    // maximum, which lets temperatures below zero count too.
    if (const auto milli = Parse<double>(ReadFirstLine(entry.path() / "temp")))
      hottest = std::max(hottest.value_or(*milli / 1000.0), *milli / 1000.0);
  }
  if (!hottest) return std::nullopt;
  // Android's status ladder (none, light, moderate, severe, critical,
  // emergency, shutdown) over a desktop CPU's temperatures in Celsius.
  constexpr double kSteps[] = {60, 70, 80, 90, 95, 100};
  // Counts the steps reached: 85 °C passes 60, 70 and 80 and gives 3 (severe), exactly 60 gives 1,
  // and 100 or more gives 6.
  std::int32_t status = 0;
  for (double step : kSteps)
    if (*hottest >= step) ++status;
  return status;
}

double ReadBatteryLevel() {
  if (const auto posed = Parse<double>(engine::Application::CommandLineValue("battery-level"))) return *posed;
  const auto folder = BatteryFolder();
  if (!folder) return -1.0;
  const auto percent = Parse<double>(ReadFirstLine(*folder / "capacity"));
  // A capacity of 87 becomes 0.87, and readings over 100 are held at 1. The -1 for an unreadable
  // capacity lies outside that range, so callers can tell it from an empty battery.
  return percent ? std::clamp(*percent / 100.0, 0.0, 1.0) : -1.0;
}

BatteryStatus ReadBatteryStatus() {
  // The kernel writes "Not charging" with a space, while the launch argument is spelt without one;
  // both map to the same code.
  static const std::map<std::string, BatteryStatus, std::less<>> kNames{
      {"Unknown", BatteryStatus::Unknown},         {"Charging", BatteryStatus::Charging},
      {"Discharging", BatteryStatus::Discharging}, {"Not charging", BatteryStatus::NotCharging},
      {"NotCharging", BatteryStatus::NotCharging}, {"Full", BatteryStatus::Full}};
  auto text = engine::Application::CommandLineValue("battery-status");
  // The battery is consulted only when no argument was given. An unrecognised argument therefore
  // ends as Unknown, not as the real status.
  if (!text) {
    const auto folder = BatteryFolder();
    if (!folder) return BatteryStatus::Unknown;
    text = ReadFirstLine(*folder / "status");
  }
  const auto found = text ? kNames.find(*text) : kNames.end();
  return found != kNames.end() ? found->second : BatteryStatus::Unknown;
}

std::int64_t ResidentBytesOfStatus(std::string_view status) {
  // The leading newline makes the search match at the start of a line only. The key without it
  // covers a text that opens with this line.
  constexpr std::string_view kLine = "\nVmRSS:";
  constexpr std::string_view kKey = kLine.substr(1);
  std::size_t at = 0;
  if (!status.starts_with(kKey)) {
    at = status.find(kLine);
    if (at == std::string_view::npos) return 0;
    // Steps over the newline, so that in both cases the key begins at this position.
    ++at;
  }
  std::string_view value = status.substr(at + kKey.size());
  // When nothing but blanks follows, the search returns npos and the minimum empties the view; the
  // number then fails to parse and the result is 0.
  value.remove_prefix(std::min(value.find_first_not_of(" \t"), value.size()));
  std::int64_t kb = 0;
  // Parsing stops at the blank before the unit: "5120 kB" gives 5120, returned as 5242880 bytes.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), kb);
  return error == std::errc() ? kb * 1024 : 0;
}

std::int64_t ReadProcessUsedMemory() {
  // Sampled every second on the frame loop: read into the stack, no heap.
  const int fd = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return 0;
  std::array<char, 4096> buffer;
  std::size_t size = 0;
  // One read may return only part of the text, so reading goes on until the end or a full buffer.
  // An interrupted read is retried; any other error keeps what has arrived.
  while (size < buffer.size()) {
    const ssize_t got = ::read(fd, buffer.data() + size, buffer.size() - size);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    size += static_cast<std::size_t>(got);
  }
  ::close(fd);
  // The length goes along because the buffer is neither zeroed nor terminated.
  return ResidentBytesOfStatus({buffer.data(), size});
}

DesktopPerformanceWrapper::DesktopPerformanceWrapper() : JavaClass(kPerformanceWrapperClass) {
  // The handlers hold the state by shared pointer, so wrappers already handed out keep working
  // after this class object is gone.
  const auto state = state_;
  // Builds a handler that only records. It keeps the bare name pointer until a call arrives, so
  // pass string literals.
  auto record = [state](const char* method) {
    return [state, method](Args args) -> JavaValue {
      state->calls.push_back({method, {args.begin(), args.end()}});
      return {};
    };
  };
  Define("getInstance", [state, record](Args) -> JavaValue {
    ++state->instances;
    auto wrapper = std::make_shared<JavaObject>(kPerformanceWrapperClass);
    wrapper->Define("setEnabled", [state, record](Args args) -> JavaValue {
      // Recorded before the argument is checked, so a call that then throws still shows up in
      // calls().
      record("setEnabled")(args);
      state->enabled = FromJava<bool>(Argument(args, 0, "setEnabled"));
      return {};
    });
    wrapper->Define("startTrace", [state, record](Args args) -> JavaValue {
      record("startTrace")(args);
      state->running.emplace_back(FromJava<std::string>(Argument(args, 0, "startTrace")), LoopSeconds());
      return {};
    });
    wrapper->Define("stopTrace", [state, record](Args args) -> JavaValue {
      record("stopTrace")(args);
      const auto name = FromJava<std::string>(Argument(args, 0, "stopTrace"));
      // Names may repeat in the list. The first match is the trace started earliest, so two starts
      // of one name need two stops.
      const auto found = std::find_if(state->running.begin(), state->running.end(),
                                      [&name](const auto& trace) { return trace.first == name; });
      if (found == state->running.end()) return {};
      if (state->enabled)
        engine::Log::Info("[PerformanceWrapper] " + name + ": " + std::to_string(MillisecondsSince(found->second)) +
                          " ms");
      // Removed even while logging is disabled, so a trace never lingers for a later stop of the
      // same name.
      state->running.erase(found);
      return {};
    });
    wrapper->Define("setAttribute", record("setAttribute"));
    wrapper->Define("setMetric", record("setMetric"));
    return wrapper;
  });
}

namespace {

// Stores the status before any listener runs, so a later poll that reads the same value stays
// silent.
void Tell(DesktopThermalStatus::State& state, std::int32_t status) {
  state.last = status;
  // A listener may remove itself while being told.
  const auto listeners = state.listeners;
  // The copy also means that a listener removed by an earlier one in this round is still told.
  for (const auto& listener : listeners) listener->Call("onThermalStatusChanged", std::vector<JavaValue>{status});
}

// Reads the zones once per interval, never per frame; ends with the last
// listener or with the class.
engine::Task<> Poll(std::weak_ptr<DesktopThermalStatus::State> weak) {
  while (true) {
    co_await engine::Delay(kThermalPollSeconds, engine::DelayType::Unscaled);
    // Locked only after the wait and released before the next one, so a sleeping poll does not
    // keep the state alive.
    const auto state = weak.lock();
    if (!state) co_return;
    if (state->listeners.empty()) {
      // Clearing the flag lets the next addStatusListener start a new poll.
      state->polling = false;
      co_return;
    }
    const auto status = state->read();
    // An unknown status is skipped and leaves the last known one in place.
    if (status && status != state->last) Tell(*state, *status);
  }
}

}  // namespace

DesktopThermalStatus::DesktopThermalStatus(Reader read) : JavaClass(kThermalStatusClass) {
  state_->read = std::move(read);
  // Objects made by the constructor hold the state weakly. Once the class is gone they add no
  // listeners and report status 0.
  const std::weak_ptr<State> weak = state_;
  DefineConstructor([weak](Args) -> JavaValue {
    auto object = std::make_shared<JavaObject>(kThermalStatusClass);
    object->Define("addStatusListener", [weak](Args args) -> JavaValue {
      auto listener = FromJava<JavaObjectPtr>(Argument(args, 0, "addStatusListener"));
      const auto state = weak.lock();
      if (!state) return {};
      state->listeners.push_back(listener);
      // Android answers a new listener with the current status at once.
      if (const auto status = state->read()) {
        state->last = status;
        listener->Call("onThermalStatusChanged", std::vector<JavaValue>{*status});
      }
      // The flag keeps a single poll for all listeners. Without a running frame loop none starts,
      // and a later registration tries again.
      if (!state->polling && engine::PlayerLoop::TryCurrent() != nullptr) {
        state->polling = true;
        Poll(weak).Forget();
      }
      return {};
    });
    object->Define("removeStatusListener", [weak](Args args) -> JavaValue {
      const auto listener = FromJava<JavaObjectPtr>(Argument(args, 0, "removeStatusListener"));
      // Drops every entry of this listener, even if it was added twice. A running poll is not
      // cancelled; it notices the empty list when it next wakes.
      if (const auto state = weak.lock()) std::erase(state->listeners, listener);
      return {};
    });
    object->Define("getThermalStatus", [weak](Args) -> JavaValue {
      const auto state = weak.lock();
      return state ? state->read().value_or(0) : 0;
    });
    return object;
  });
}

// Skips both the reader and the comparison with the last status, so repeating a status tells the
// listeners again. The next poll compares its reading with the posted one.
void DesktopThermalStatus::Post(std::int32_t status) { Tell(*state_, status); }

std::shared_ptr<JavaClass> MakeDesktopActivityStartupTime() {
  // Called for its side effect: it pins the start time now, not at the first query.
  ProcessStartSeconds();
  auto cls = std::make_shared<JavaClass>(kActivityStartupTimeClass);
  cls->Define("timeSinceOnCreate", [](Args) -> JavaValue { return MillisecondsSince(ProcessStartSeconds()); });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopResumeTime() {
  ProcessStartSeconds();
  auto cls = std::make_shared<JavaClass>(kResumeTimeClass);
  cls->DefineConstructor([](Args) -> JavaValue {
    struct Clock {
      // Each constructed object has its own clock, which counts from the process start until the
      // first resume.
      double startedAt = ProcessStartSeconds();
      bool enabled = false;
      engine::Subscription resumed;
    };
    auto clock = std::make_shared<Clock>();
    // The activity starts again when the app comes back from a pause.
    if (auto* loop = engine::PlayerLoop::TryCurrent()) {
      // The clock owns the subscription, so a strong capture in its handler could keep the clock
      // alive through itself.
      const std::weak_ptr<Clock> weak = clock;
      clock->resumed = loop->application_pause().Subscribe([weak](bool paused) {
        if (const auto c = weak.lock(); c && !paused) c->startedAt = LoopSeconds();
      });
    }
    auto object = std::make_shared<JavaObject>(kResumeTimeClass);
    object->Define("setEnabled", [clock](Args args) -> JavaValue {
      clock->enabled = FromJava<bool>(Argument(args, 0, "setEnabled"));
      return {};
    });
    object->Define("getTimeSinceActivityStarted", [clock](Args) -> JavaValue {
      // Handed over as a 32-bit integer, unlike the 64-bit timeSinceOnCreate. After a resume at
      // 40.0 s, a query at 42.5 s gives 2500.
      return static_cast<std::int32_t>(MillisecondsSince(clock->startedAt));
    });
    return object;
  });
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopBuildVersion() {
  auto cls = std::make_shared<JavaClass>(kBuildVersionClass);
  // Read once, when the class is made; the field then stays fixed.
  const auto posed = Parse<std::int32_t>(engine::Application::CommandLineValue("device-sdk-int"));
  cls->SetStaticField("SDK_INT", posed.value_or(kDesktopSdkInt));
  return cls;
}

std::shared_ptr<JavaClass> MakeDesktopDeviceStatus() {
  auto cls = std::make_shared<JavaClass>(kDeviceStatusClass);
  cls->Define("getBatteryLevel", [](Args) -> JavaValue { return ReadBatteryLevel(); });
  cls->Define("getBatteryStatus", [](Args) -> JavaValue { return static_cast<std::int32_t>(ReadBatteryStatus()); });
  cls->Define("getSystemUsedMemory", [](Args) -> JavaValue { return ReadProcessUsedMemory(); });
  return cls;
}

void RegisterDesktopTelemetryPlugIns(engine::android::JavaClassRegistry& registry) {
  registry.Register(std::make_shared<DesktopPerformanceWrapper>());
  registry.Register(std::make_shared<DesktopThermalStatus>());
  // The braced list works because the four factories share one signature; a factory with
  // parameters needs its own call.
  for (auto make :
       {MakeDesktopActivityStartupTime, MakeDesktopResumeTime, MakeDesktopBuildVersion, MakeDesktopDeviceStatus})
    registry.Register(make());
}

}  // namespace platform::telemetry

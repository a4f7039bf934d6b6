#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/android/java_class.h"

namespace platform {

// Desktop stand-in for the maker's "com.calmorren.VersionedHapticHelper":
// a phone whose vibrator, amplitude control, manufacturer and API level are
// set here. Instances made by "newInstance" are handles passed first to
// every instance method; arrays arrive as JSON text. Every call is recorded
// (nothing vibrates on desktop).
class DesktopHapticHelper final : public engine::android::JavaClass {
 public:
  static constexpr const char* kClassName = "com.calmorren.VersionedHapticHelper";

  struct Device {
    bool hasVibrator = true;
    bool hasAmplitudeControl = true;
    std::string manufacturer = "Google";
    std::int32_t apiLevel = 34;
  };
  struct Waveform {
    std::vector<std::int64_t> timings;
    std::vector<std::int32_t> amplitudes;
    bool operator==(const Waveform&) const = default;
  };
  // One call: the method and, for the ones that play or register, what.
  struct Call {
    std::string method;
    std::int32_t number = 0;  // the haptic type or shape id
    Waveform waveform;
  };

  DesktopHapticHelper() : DesktopHapticHelper(Device{}) {}
  explicit DesktopHapticHelper(Device device);

  Device& device() { return device_; }
  [[nodiscard]] const std::vector<Call>& calls() const { return calls_; }
  // The recorded calls of one method, in order.
  [[nodiscard]] std::vector<Call> CallsOf(const std::string& method) const;
  // What "triggerShape" with `id` would play; empty for an unknown id.
  [[nodiscard]] Waveform Shape(std::int32_t id) const;
  void ClearCalls() { calls_.clear(); }

 private:
  void DefineQuery(const char* method, std::function<engine::android::JavaValue()> answer);
  Call& Record(std::span<const engine::android::JavaValue> args, const char* method);

  Device device_;
  std::int64_t lastInstance_ = 0;
  std::vector<Call> calls_;
  std::map<std::int32_t, Waveform> shapes_;
};

}  // namespace platform

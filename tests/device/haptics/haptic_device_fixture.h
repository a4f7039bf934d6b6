/*
 * Shared helpers for the haptics tests: a switch store that counts its writes, a logger setup that
 * lets all levels through, and a phone whose helper records the calls made to it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "device/haptics/host_haptic_feedback_data.h"
#include "device/haptics/i_haptic_feedback_proxy.h"
#include "engine/android/java_class_registry.h"
#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"
#include "platform/haptics/desktop_haptic_helper.h"

namespace device::testing {

// The switch in memory, counting the writes.
class MemoryHapticProxy final : public Calmorren::HapticFeedback::IHapticFeedbackProxy {
 public:
  explicit MemoryHapticProxy(bool enabled = true)
      : data_(std::make_shared<Calmorren::Host::HapticFeedback::HostHapticFeedbackData>(enabled)) {}
  // Gives out the stored object itself. A change made directly on it isn't counted; only SetData
  // raises writes, even when the value is the same.
  std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedbackData> GetData() override { return data_; }
  void SetData(std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedbackData> data) override {
    data_ = std::move(data);
    ++writes;
  }
  int writes = 0;

 private:
  std::shared_ptr<Calmorren::HapticFeedback::IHapticFeedbackData> data_;
};

// A logger factory that lets every level through, for checking lines.
inline Calmorren::Logging::LoggerFactory& VerboseLoggers(Calmorren::Logging::LoggerFactory& factory) {
  factory.Settings().SetLogLevel(Calmorren::Logging::LogLevel::Verbose);
  return factory;
}

// A phone with the desktop haptic helper in the Android bridge.
class HapticDevice {
 public:
  HapticDevice() : HapticDevice(platform::DesktopHapticHelper::Device{}) {}
  explicit HapticDevice(platform::DesktopHapticHelper::Device device)
      : helper_(std::make_shared<platform::DesktopHapticHelper>(std::move(device))), scoped_(helper_) {}

  platform::DesktopHapticHelper& helper() const { return *helper_; }
  // Names of the recorded calls in the order they were made, for tests that compare a whole
  // sequence.
  [[nodiscard]] std::vector<std::string> Methods() const {
    std::vector<std::string> methods;
    for (const auto& call : helper_->calls()) methods.push_back(call.method);
    return methods;
  }

 private:
  // Must stay before scoped_, which is constructed from it and is destroyed first.
  std::shared_ptr<platform::DesktopHapticHelper> helper_;
  engine::android::ScopedJavaClass scoped_;
};

}  // namespace device::testing

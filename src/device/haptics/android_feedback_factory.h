#pragma once

#include <memory>
#include <string>

#include "device/haptics/haptic_feedback_config.h"
#include "device/haptics/i_android_native_wrapper.h"
#include "device/haptics/i_haptic_feedback.h"
#include "device/haptics/i_haptic_feedback_proxy.h"
#include "foundation/logger_factory.h"

namespace Calmorren::HapticFeedback {

// Probes the device once and picks the engine: none, or a builder and a
// kind of UI haptics that the device can play.
class AndroidFeedbackFactory {
 public:
  static constexpr int MinUiHapticApiLevel = 30;

  struct FeedbackCreationContext {
    std::shared_ptr<IHapticFeedbackProxy> Proxy;
    std::shared_ptr<IAndroidNativeWrapper> NativeWrapper;
    HapticFeedbackConfig HapticsConfig;
    bool IsValidManufacturer = false;
  };

  // The wrapper is the device's helper unless one is given (tests).
  static std::shared_ptr<IHapticFeedback> Create(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                                 Logging::ILoggerFactory& loggerFactory,
                                                 std::shared_ptr<IAndroidNativeWrapper> nativeWrapper = nullptr);

  static bool IsValidDevice(const std::string& manufacturer, const std::string& device);

 private:
  static std::shared_ptr<Logging::ILogger<>>& Logger();
};

}  // namespace Calmorren::HapticFeedback

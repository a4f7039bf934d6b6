/*
 * Forwards engine creation to the Android factory, so callers get its choice of engine without
 * including its header; ownership of the proxy moves along.
 */
#include "device/haptics/haptic_feedback_factory.h"

#include "device/haptics/android_feedback_factory.h"

namespace Calmorren::HapticFeedback {

std::shared_ptr<IHapticFeedback> HapticFeedbackFactory::Create(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                                               Logging::ILoggerFactory& loggerFactory) {
  return AndroidFeedbackFactory::Create(std::move(proxy), loggerFactory);
}

}  // namespace Calmorren::HapticFeedback

/*
 * Declares the creation entry point that lets callers depend on the engine and proxy interfaces
 * alone, while the platform choice sits in the implementation.
 */
#pragma once

#include <memory>

#include "device/haptics/i_haptic_feedback.h"
#include "device/haptics/i_haptic_feedback_proxy.h"
#include "foundation/logger_factory.h"

namespace Calmorren::HapticFeedback {

// The engine of this platform (Android).
class HapticFeedbackFactory {
 public:
  static std::shared_ptr<IHapticFeedback> Create(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                                 Logging::ILoggerFactory& loggerFactory);
};

}  // namespace Calmorren::HapticFeedback

/*
 * Holds the two shared objects behind the silent engine, one builder and one shape, and the
 * warning that is its sole visible effect.
 */
#include "device/haptics/no_feedback.h"

#include "device/haptics/haptic_logger.h"

namespace Calmorren::HapticFeedback {

// A function-local static, built on the first call and shared by all callers; this is sound
// because the builder has no fields to mix up.
NoFeedback::EmptyBuilder& NoFeedback::EmptyBuilder::Builder() {
  static EmptyBuilder builder;
  return builder;
}

const std::shared_ptr<IHapticShape>& NoFeedback::EmptyBuilder::Empty() {
  static const std::shared_ptr<IHapticShape> shape = std::make_shared<EmptyShape>();
  return shape;
}

// Nothing is stored, so HapticFeedbackEnabled still answers false after a call with true; the
// warning is the trace of the ignored request.
void NoFeedback::SetHapticFeedbackEnabled(bool enabled) {
  Write(logger_->Warning(),
        std::string("Setting haptics to ") + (enabled ? "True" : "False") + ", but feedback is not supported");
}

}  // namespace Calmorren::HapticFeedback

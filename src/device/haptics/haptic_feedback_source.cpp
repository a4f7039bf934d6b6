/*
 * Forwards calls to the engine held by the component, checking the pointer each time because
 * SetHapticFeedback may set or clear it between calls.
 */
#include "device/haptics/haptic_feedback_source.h"

namespace Calmorren::Host::HapticFeedback {

void HapticFeedbackSource::Trigger(HapticType type) {
  if (hapticFeedback_) hapticFeedback_->Trigger(type);
}

void HapticFeedbackSource::TriggerRaw(int duration, float scale) {
  if (hapticFeedback_) hapticFeedback_->TriggerRaw(duration, scale);
}

void HapticFeedbackSource::TriggerShape(const std::shared_ptr<Calmorren::HapticFeedback::IHapticShape>& shape) {
  if (hapticFeedback_) hapticFeedback_->TriggerShape(shape);
}

void HapticFeedbackSource::StopAll() {
  if (hapticFeedback_) hapticFeedback_->StopAll();
}

// The result points at the engine's own builder, so it must not be kept beyond the engine's
// lifetime.
Calmorren::HapticFeedback::IShapeBuilder* HapticFeedbackSource::BuildNewShape() {
  return hapticFeedback_ ? &hapticFeedback_->BuildNewShape() : nullptr;
}

}  // namespace Calmorren::Host::HapticFeedback

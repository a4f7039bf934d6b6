/*
 * Checks the user's switch before each playback request and passes the request to the part that
 * plays it: UI haptics, the builder or the native wrapper. The switch is read through the proxy
 * each time, so a change counts from the next request.
 */
#include "device/haptics/android_feedback.h"

namespace Calmorren::HapticFeedback {

AndroidFeedback::AndroidFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                 std::shared_ptr<IAndroidNativeWrapper> nativeWrapper,
                                 std::shared_ptr<BaseShapeBuilder> builder, std::shared_ptr<IAndroidUiHaptic> uiHaptic)
    : proxy_(std::move(proxy)),
      nativeWrapper_(std::move(nativeWrapper)),
      builder_(std::move(builder)),
      uiHaptic_(std::move(uiHaptic)) {}

bool AndroidFeedback::HapticFeedbackEnabled() const { return ReadHapticSwitch(*proxy_); }

// Stops vibration for both values, so switching on also cuts a running pattern.
void AndroidFeedback::SetHapticFeedbackEnabled(bool enabled) {
  WriteHapticSwitch(*proxy_, enabled);
  StopAll();
}

void AndroidFeedback::Trigger(HapticType hapticType) {
  if (HapticFeedbackEnabled()) uiHaptic_->TriggerHaptic(hapticType);
}

void AndroidFeedback::TriggerRaw(int duration, float scale) {
  if (HapticFeedbackEnabled()) builder_->TriggerRaw(duration, scale);
}

// A null shape, or one that is not a NativeCachedShape, makes the cast give null and is ignored.
void AndroidFeedback::TriggerShape(const std::shared_ptr<IHapticShape>& shape) {
  if (!HapticFeedbackEnabled()) return;
  if (const auto* cached = dynamic_cast<const NativeCachedShape*>(shape.get()))
    nativeWrapper_->TriggerShape(cached->id);
}

}  // namespace Calmorren::HapticFeedback

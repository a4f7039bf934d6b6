/*
 * Plays haptics through the iOS native wrapper, checking the stored switch before each trigger.
 * Builder calls add events to a pattern held by the wrapper, while the builder itself tracks only
 * the time offset and the last scale; Register turns the pattern into an id that TriggerShape
 * plays later. The factory picks this engine when the wrapper reports support, and NoFeedback
 * otherwise.
 */
#include "device/haptics/ios_haptic_feedback.h"

#include <algorithm>

#include "device/haptics/haptic_logger.h"
#include "device/haptics/no_feedback.h"

namespace Calmorren::HapticFeedback {

// Maps 0 to 1 linearly onto 0.25 to 1, so 0.5 gives 0.25 + 0.75 * 0.5 = 0.625. Scales above 1 are
// capped and negative ones give 0.25.
float IOSStrengthOf(float scale) {
  if (scale < 0) return IOSHapticFeedback::MinAmplitude;
  return IOSHapticFeedback::MinAmplitude +
         (IOSHapticFeedback::MaxAmplitude - IOSHapticFeedback::MinAmplitude) * std::min(scale, 1.0f);
}

IOSHapticsBuilder& IOSHapticsBuilder::Reset() {
  timeOffset_ = 0;
  lastScale_ = 0;
  nativeWrapper_->BuilderReset();
  return *this;
}

IShapeBuilder& IOSHapticsBuilder::Buzz(int duration, float scale) {
  nativeWrapper_->BuilderBuzz(timeOffset_, duration, IOSStrengthOf(scale));
  // Keeps the caller's scale, not the converted strength: Buzz(100, 0.5) sends 0.625, yet a
  // following Ramp(200, 1) starts from 0.5, at offset 100.
  lastScale_ = scale;
  timeOffset_ += duration;
  return *this;
}

IShapeBuilder& IOSHapticsBuilder::Ramp(int duration, float startScale, float targetScale) {
  nativeWrapper_->BuilderRamp(timeOffset_, duration, startScale, targetScale);
  lastScale_ = targetScale;
  timeOffset_ += duration;
  return *this;
}

// Sends nothing to the native side; the gap comes from the later offset of the next step. A ramp
// that follows without a start scale begins at 0.
IShapeBuilder& IOSHapticsBuilder::Pause(int duration) {
  timeOffset_ += duration;
  lastScale_ = 0;
  return *this;
}

std::shared_ptr<IHapticShape> IOSHapticsBuilder::Register() {
  // The id has to be taken before Reset, which also resets the native builder.
  const std::int32_t id = nativeWrapper_->BuilderCreate();
  Reset();
  return std::make_shared<NativeCachedShape>(id);
}

IOSHapticFeedback::IOSHapticFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                     std::shared_ptr<IIOSNativeWrapper> nativeWrapper)
    : proxy_(std::move(proxy)), nativeWrapper_(std::move(nativeWrapper)), builder_(nativeWrapper_) {}

bool IOSHapticFeedback::HapticFeedbackEnabled() const { return ReadHapticSwitch(*proxy_); }

void IOSHapticFeedback::SetHapticFeedbackEnabled(bool enabled) {
  // The write comes first, so a trigger arriving after the stop already sees the new value.
  WriteHapticSwitch(*proxy_, enabled);
  StopAll();
}

void IOSHapticFeedback::Trigger(HapticType hapticType) {
  if (HapticFeedbackEnabled()) nativeWrapper_->Trigger(hapticType);
}

void IOSHapticFeedback::TriggerRaw(int duration, float scale) {
  if (HapticFeedbackEnabled()) nativeWrapper_->TriggerRaw(duration, IOSStrengthOf(scale));
}

void IOSHapticFeedback::TriggerShape(const std::shared_ptr<IHapticShape>& shape) {
  if (!HapticFeedbackEnabled()) return;
  // A null shape, or one of another class, casts to null and is ignored.
  if (const auto* cached = dynamic_cast<const NativeCachedShape*>(shape.get()))
    nativeWrapper_->TriggerShape(cached->id);
}

std::shared_ptr<IHapticFeedback> IOSFeedbackFactory::Create(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                                            Logging::ILoggerFactory& loggerFactory,
                                                            std::shared_ptr<IIOSNativeWrapper> nativeWrapper) {
  if (!nativeWrapper) nativeWrapper = std::make_shared<IOSNativeWrapper>();
  if (nativeWrapper->IsHapticSupported())
    return std::make_shared<IOSHapticFeedback>(std::move(proxy), std::move(nativeWrapper));
  auto logger = GetHapticLogger(loggerFactory);
  Write(logger->Info(), "There is no support haptic feedback");
  return std::make_shared<NoFeedback>(std::move(logger));
}

}  // namespace Calmorren::HapticFeedback

/*
 * Declares the iOS engine, its shape builder and the factory that chooses the engine. Engine and
 * builder share one native wrapper, and the engine owns its single builder, which BuildNewShape
 * resets and returns by reference. That reference is valid only while the engine lives, and a
 * shape must be registered before the next is begun.
 */
#pragma once

#include <memory>

#include "device/haptics/i_haptic_feedback.h"
#include "device/haptics/i_haptic_feedback_proxy.h"
#include "device/haptics/ios_native_wrapper.h"
#include "foundation/logger_factory.h"

namespace Calmorren::HapticFeedback {

// Scale 0 still gives a felt 0.25; scale 1 gives 1.0.
[[nodiscard]] float IOSStrengthOf(float scale);

// Tracks the time of a pattern kept by the native side.
class IOSHapticsBuilder final : public IShapeBuilder {
 public:
  // Leaves the native pattern alone; BuildNewShape resets it before handing the builder out.
  explicit IOSHapticsBuilder(std::shared_ptr<IIOSNativeWrapper> nativeWrapper)
      : nativeWrapper_(std::move(nativeWrapper)) {}

  // Clears the local offset and scale together with the native pattern, because offsets counted
  // from 0 only fit an empty pattern.
  IOSHapticsBuilder& Reset();
  IShapeBuilder& Buzz(int duration, float scale) override;
  // The two scales go to the native side unconverted.
  IShapeBuilder& Ramp(int duration, float startScale, float targetScale) override;
  // Right after a reset or a pause the start is 0; after Ramp(100, 0, 0.6) it is 0.6.
  IShapeBuilder& Ramp(int duration, float targetScale) override { return Ramp(duration, lastScale_, targetScale); }
  IShapeBuilder& Pause(int duration) override;
  std::shared_ptr<IHapticShape> Register() override;

 private:
  std::shared_ptr<IIOSNativeWrapper> nativeWrapper_;
  // Start time of the next step, the sum of the durations so far: 150 after a buzz of 100 and a
  // pause of 50.
  int timeOffset_ = 0;
  // Holds the scale as the caller gave it, before IOSStrengthOf.
  float lastScale_ = 0;
};

class IOSHapticFeedback final : public IHapticFeedback {
 public:
  static constexpr float MinAmplitude = 0.25f;
  static constexpr float MaxAmplitude = 1.0f;

  IOSHapticFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy, std::shared_ptr<IIOSNativeWrapper> nativeWrapper);

  [[nodiscard]] bool HapticFeedbackEnabled() const override;
  void SetHapticFeedbackEnabled(bool enabled) override;
  [[nodiscard]] bool IsHapticSupported() const override { return nativeWrapper_->IsHapticSupported(); }
  [[nodiscard]] bool IsHapticAmplitudeSupported() const override { return true; }
  [[nodiscard]] bool IsHapticUiSupported() const override { return true; }
  void Trigger(HapticType hapticType) override;
  void TriggerRaw(int duration, float scale) override;
  void TriggerShape(const std::shared_ptr<IHapticShape>& shape) override;
  // Works with the switch off too, which SetHapticFeedbackEnabled relies on to end a vibration
  // after switching off.
  void StopAll() override { nativeWrapper_->StopAll(); }
  IShapeBuilder& BuildNewShape() override { return builder_.Reset(); }

 private:
  std::shared_ptr<IHapticFeedbackProxy> proxy_;
  std::shared_ptr<IIOSNativeWrapper> nativeWrapper_;
  // Must stay declared after nativeWrapper_, since it is constructed from that member.
  IOSHapticsBuilder builder_;
};

class IOSFeedbackFactory {
 public:
  // The wrapper is this build's log stand-in unless one is given (tests).
  static std::shared_ptr<IHapticFeedback> Create(std::shared_ptr<IHapticFeedbackProxy> proxy,
                                                 Logging::ILoggerFactory& loggerFactory,
                                                 std::shared_ptr<IIOSNativeWrapper> nativeWrapper = nullptr);
};

}  // namespace Calmorren::HapticFeedback

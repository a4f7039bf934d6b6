/*
 * Declares the haptic engine that joins four shared parts: the proxy behind the switch, the native
 * wrapper, the shape builder and the UI haptics. Capability questions, stopping and shape building
 * go straight to these parts and do not look at the switch.
 */
#pragma once

#include <memory>

#include "device/haptics/android_ui_haptic.h"
#include "device/haptics/base_shape_builder.h"
#include "device/haptics/i_android_native_wrapper.h"
#include "device/haptics/i_haptic_feedback.h"
#include "device/haptics/i_haptic_feedback_proxy.h"

namespace Calmorren::HapticFeedback {

// The engine on a device with a vibrator; requests are dropped while the
// switch is off.
class AndroidFeedback final : public IHapticFeedback {
 public:
  // None of the four may be null, because the methods use them without a check.
  AndroidFeedback(std::shared_ptr<IHapticFeedbackProxy> proxy, std::shared_ptr<IAndroidNativeWrapper> nativeWrapper,
                  std::shared_ptr<BaseShapeBuilder> builder, std::shared_ptr<IAndroidUiHaptic> uiHaptic);

  [[nodiscard]] bool HapticFeedbackEnabled() const override;
  void SetHapticFeedbackEnabled(bool enabled) override;
  [[nodiscard]] bool IsHapticSupported() const override { return nativeWrapper_->IsHapticSupported(); }
  [[nodiscard]] bool IsHapticAmplitudeSupported() const override { return nativeWrapper_->IsAmplitudeSupported(); }
  // False with AndroidUiHapticFallback, although Trigger still plays the standard types there as
  // builder shapes.
  [[nodiscard]] bool IsHapticUiSupported() const override { return uiHaptic_->IsUiHapticSupported(); }
  void Trigger(HapticType hapticType) override;
  void TriggerRaw(int duration, float scale) override;
  void TriggerShape(const std::shared_ptr<IHapticShape>& shape) override;
  void StopAll() override { nativeWrapper_->StopVibrating(); }
  // Hands out the one shared builder after a reset, so a shape has to be registered before the
  // next one is begun.
  IShapeBuilder& BuildNewShape() override { return builder_->Reset(); }

  // For tests and the factory's report: the builder the device got.
  [[nodiscard]] const BaseShapeBuilder& builder() const { return *builder_; }
  [[nodiscard]] const IAndroidUiHaptic& uiHaptic() const { return *uiHaptic_; }

 private:
  std::shared_ptr<IHapticFeedbackProxy> proxy_;
  std::shared_ptr<IAndroidNativeWrapper> nativeWrapper_;
  // The same object that AndroidUiHapticFallback uses to register its shapes when the factory
  // picks that kind.
  std::shared_ptr<BaseShapeBuilder> builder_;
  std::shared_ptr<IAndroidUiHaptic> uiHaptic_;
};

}  // namespace Calmorren::HapticFeedback

#pragma once

#include <map>
#include <memory>

#include "device/haptics/base_shape_builder.h"
#include "device/haptics/i_android_native_wrapper.h"

namespace Calmorren::HapticFeedback {

// How standard haptic types are played.
class IAndroidUiHaptic {
 public:
  virtual ~IAndroidUiHaptic() = default;
  virtual void TriggerHaptic(HapticType type) = 0;
  [[nodiscard]] virtual bool IsUiHapticSupported() const = 0;
};

// The system's own haptics (API level 30 and up on trusted devices).
class AndroidUiHaptic final : public IAndroidUiHaptic {
 public:
  explicit AndroidUiHaptic(std::shared_ptr<IAndroidNativeWrapper> nativeWrapper)
      : nativeWrapper_(std::move(nativeWrapper)) {}
  void TriggerHaptic(HapticType type) override { nativeWrapper_->Trigger(type); }
  [[nodiscard]] bool IsUiHapticSupported() const override { return true; }

 private:
  std::shared_ptr<IAndroidNativeWrapper> nativeWrapper_;
};

// Standard types as shapes of the engine's builder, registered once here.
class AndroidUiHapticFallback final : public IAndroidUiHaptic {
 public:
  AndroidUiHapticFallback(std::shared_ptr<IAndroidNativeWrapper> nativeWrapper,
                          std::shared_ptr<BaseShapeBuilder> builder);
  void TriggerHaptic(HapticType type) override;
  [[nodiscard]] bool IsUiHapticSupported() const override { return false; }

 private:
  std::shared_ptr<IAndroidNativeWrapper> nativeWrapper_;
  std::shared_ptr<BaseShapeBuilder> builder_;
  std::map<HapticType, std::shared_ptr<IHapticShape>> fallbackHapticShapes_;
};

}  // namespace Calmorren::HapticFeedback

#pragma once

#include <memory>

#include "device/haptics/android_shape_container.h"
#include "device/haptics/i_android_native_wrapper.h"
#include "device/haptics/i_shape_builder.h"

namespace Calmorren::HapticFeedback {

// A builder of Android waveforms; each kind expresses strength its own way.
// One container holds the shape under construction.
class BaseShapeBuilder : public IShapeBuilder {
 public:
  explicit BaseShapeBuilder(std::shared_ptr<IAndroidNativeWrapper> helper) : Helper(std::move(helper)) {}

  using IShapeBuilder::Ramp;
  IShapeBuilder& Ramp(int duration, float targetScale) final { return Ramp(duration, LastScale, targetScale); }
  std::shared_ptr<IHapticShape> Register() final;
  virtual BaseShapeBuilder& Reset() = 0;

  // Plays one buzz at once; wipes a shape under construction.
  void TriggerRaw(int duration, float scale);

  [[nodiscard]] const AndroidShapeContainer& ShapeContainer() const { return container_; }

 protected:
  static float Clamp01(float scale);
  // Lengthens the last timing (an off time) by `duration`, or starts one.
  void ExtendLastTiming(int duration);

  AndroidShapeContainer& container() { return container_; }
  std::shared_ptr<IAndroidNativeWrapper> Helper;
  float LastScale = 0;

 private:
  AndroidShapeContainer container_;
};

}  // namespace Calmorren::HapticFeedback

#pragma once

#include <memory>

#include "device/haptics/i_android_native_wrapper.h"
#include "engine/android/java_class.h"

namespace Calmorren::HapticFeedback {

// The maker's "com.calmorren.VersionedHapticHelper" through the Android
// bridge. One helper object is made per wrapper (its handle is passed first
// to every instance method); arrays cross as JSON text.
class AndroidNativeWrapper final : public IAndroidNativeWrapper {
 public:
  static constexpr const char* kClassName = "com.calmorren.VersionedHapticHelper";

  // Throws engine::android::JavaException when the class or one of its
  // methods is missing: they are looked up once, here.
  AndroidNativeWrapper();

  [[nodiscard]] bool IsHapticSupported() const override;
  [[nodiscard]] bool IsAmplitudeSupported() const override;
  [[nodiscard]] std::string Manufacturer() const override;
  [[nodiscard]] std::int32_t ApiLevel() const override;
  std::int32_t RegisterShape(const AndroidShapeContainer& shape) override;
  void Trigger(HapticType type) override;
  void TriggerShape(std::int32_t shapeId) override;
  void TriggerRaw(const AndroidShapeContainer& shape) override;
  void StopVibrating() override;

 private:
  template <class... Args>
  engine::android::JavaValue Call(const char* method, Args&&... args) const;

  std::shared_ptr<const engine::android::JavaClass> hapticHelperClass_;
  std::int64_t hapticHelperObject_ = 0;
};

}  // namespace Calmorren::HapticFeedback

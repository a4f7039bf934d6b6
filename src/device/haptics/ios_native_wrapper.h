#pragma once

#include <cstdint>

#include "device/api/haptic_type.h"

namespace Calmorren::HapticFeedback {

// The maker's iOS haptics plug-in: patterns are kept on the native side.
class IIOSNativeWrapper {
 public:
  virtual ~IIOSNativeWrapper() = default;
  [[nodiscard]] virtual bool IsHapticSupported() const = 0;
  virtual void StopAll() = 0;
  virtual void Trigger(HapticType type) = 0;
  virtual void TriggerShape(int shapeId) = 0;
  virtual void TriggerRaw(int duration, float strength) = 0;
  virtual void BuilderBuzz(int startTime, int duration, float strength) = 0;
  virtual void BuilderRamp(int startTime, int duration, float startStrength, float endStrength) = 0;
  virtual void BuilderReset() = 0;
  virtual std::int32_t BuilderCreate() = 0;
};

// This build has no iOS plug-in: no support, shapes get -1, and every other
// call is written to the engine's log.
class IOSNativeWrapper final : public IIOSNativeWrapper {
 public:
  [[nodiscard]] bool IsHapticSupported() const override { return false; }
  void StopAll() override;
  void Trigger(HapticType type) override;
  void TriggerShape(int shapeId) override;
  void TriggerRaw(int duration, float strength) override;
  void BuilderBuzz(int startTime, int duration, float strength) override;
  void BuilderRamp(int startTime, int duration, float startStrength, float endStrength) override;
  void BuilderReset() override;
  std::int32_t BuilderCreate() override { return -1; }
};

}  // namespace Calmorren::HapticFeedback

/*
 * Implements the haptics interface with empty bodies and constant answers, so callers need no
 * special case for a device without vibration. BuildNewShape hands out one shared builder whose
 * steps return itself, and Register ends the chain with one shared, non-null shape. That shape can
 * be passed back to TriggerShape, which ignores it.
 */
#pragma once

#include <memory>

#include "device/haptics/i_haptic_feedback.h"
#include "foundation/logger.h"

namespace Calmorren::HapticFeedback {

// The engine on a device that cannot vibrate (or must not): every request
// does nothing and the switch reads off.
class NoFeedback final : public IHapticFeedback {
 public:
  // Has no id or timings: it exists so that Register can return a real object instead of null.
  class EmptyShape final : public IHapticShape {};

  class EmptyBuilder final : public IShapeBuilder {
   public:
    static EmptyBuilder& Builder();
    static const std::shared_ptr<IHapticShape>& Empty();

    // Returning *this keeps a chain such as Buzz(...).Pause(...).Register() valid while its
    // arguments are dropped.
    IShapeBuilder& Buzz(int, float) override { return *this; }
    IShapeBuilder& Ramp(int, float, float) override { return *this; }
    IShapeBuilder& Ramp(int, float) override { return *this; }
    IShapeBuilder& Pause(int) override { return *this; }
    // Each call answers the same object, so two registered shapes compare equal as pointers here.
    std::shared_ptr<IHapticShape> Register() override { return Empty(); }
  };

  explicit NoFeedback(std::shared_ptr<Logging::ILogger<>> logger) : logger_(std::move(logger)) {}

  [[nodiscard]] bool HapticFeedbackEnabled() const override { return false; }
  void SetHapticFeedbackEnabled(bool enabled) override;
  [[nodiscard]] bool IsHapticSupported() const override { return false; }
  [[nodiscard]] bool IsHapticAmplitudeSupported() const override { return false; }
  [[nodiscard]] bool IsHapticUiSupported() const override { return false; }
  void Trigger(HapticType) override {}
  void TriggerRaw(int, float) override {}
  void TriggerShape(const std::shared_ptr<IHapticShape>&) override {}
  void StopAll() override {}
  IShapeBuilder& BuildNewShape() override { return EmptyBuilder::Builder(); }

 private:
  // Must not be null: SetHapticFeedbackEnabled dereferences it without a check.
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::HapticFeedback

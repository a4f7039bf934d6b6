#pragma once

#include <memory>

#include "device/haptics/i_haptic_feedback.h"
#include "engine/runtime/component.h"

namespace Calmorren::Host::HapticFeedback {

// For binding haptics to UI events in scene objects. The engine is handed
// in by whoever builds the object; until then every call does nothing.
class HapticFeedbackSource final : public engine::ComponentBase<HapticFeedbackSource> {
 public:
  using IHapticFeedback = Calmorren::HapticFeedback::IHapticFeedback;
  using HapticType = Calmorren::HapticFeedback::HapticType;

  [[nodiscard]] const std::shared_ptr<IHapticFeedback>& HapticFeedback() const { return hapticFeedback_; }
  void SetHapticFeedback(std::shared_ptr<IHapticFeedback> feedback) { hapticFeedback_ = std::move(feedback); }

  void Trigger(HapticType type);
  void TriggerRaw(int duration, float scale);
  void TriggerShape(const std::shared_ptr<Calmorren::HapticFeedback::IHapticShape>& shape);
  void StopAll();
  // Null while there is no engine.
  Calmorren::HapticFeedback::IShapeBuilder* BuildNewShape();

  void TriggerSelection() { Trigger(HapticType::Selection); }
  void TriggerImpactLight() { Trigger(HapticType::ImpactLight); }
  void TriggerImpactMedium() { Trigger(HapticType::ImpactMedium); }
  void TriggerImpactHeavy() { Trigger(HapticType::ImpactHeavy); }
  void TriggerSuccess() { Trigger(HapticType::Success); }
  void TriggerWarning() { Trigger(HapticType::Warning); }
  void TriggerFailure() { Trigger(HapticType::Failure); }

 private:
  std::shared_ptr<IHapticFeedback> hapticFeedback_;
};

}  // namespace Calmorren::Host::HapticFeedback

#pragma once

#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "ui/api/interfaces.h"

namespace CalMorren::Sembrolith::UI::Components {

// Keeps the number of switched-on toggles below it between a minimum and a
// maximum (radio buttons: 1 and 1), switching toggles off or back on as
// corrections. It learns of its toggles only through their Toggled events.
class ToggleGroup final : public engine::ComponentBase<ToggleGroup>, public IInitialisable {
 public:
  enum class CorrectionMode { Oldest = 0, MostRecent = 1 };

  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& other);

  bool animateCorrection = false;
  CorrectionMode correctionMode = CorrectionMode::Oldest;

  [[nodiscard]] int MinGroupSize() const { return minGroupSize_; }
  void SetMinGroupSize(int value);
  [[nodiscard]] int MaxGroupSize() const { return maxGroupSize_; }
  void SetMaxGroupSize(int value);

  [[nodiscard]] int InitializeOrder() const override { return 100; }
  [[nodiscard]] bool IsInitialized() const override { return collected_ && refreshCount_ >= ToggleCount(); }
  // Collects every toggle below, inactive ones included.
  void Initialize() override;

  void OnToggled(IToggleable& toggle, bool isOn);
  void Refresh();

  [[nodiscard]] const std::vector<IToggleable*>& activeToggles() const { return activeToggles_; }

 private:
  [[nodiscard]] int ToggleCount() const { return static_cast<int>(toggles_.size()); }
  static void Correct(IToggleable& toggle, bool value, bool instant, bool interrupt);

  int minGroupSize_ = 0;
  int maxGroupSize_ = 1;
  std::vector<IToggleable*> activeToggles_;
  std::vector<IToggleable*> toggles_;
  int lastToggledIndex_ = 0;
  int refreshCount_ = 0;
  bool collected_ = false;
  std::vector<engine::Subscription> toggled_;
};

}  // namespace CalMorren::Sembrolith::UI::Components

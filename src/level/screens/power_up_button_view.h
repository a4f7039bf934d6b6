#pragma once

#include "engine/runtime/component.h"
#include "level/api/power_up_button_view.h"
#include "ui/sembrolith/button.h"

namespace engine {
class Canvas;
class TextLabel;
}  // namespace engine

namespace level::screens {

// A power-up button on the bottom bar with its four badges (at most one
// shown) and a highlight that draws above other layers.
class PowerUpButtonView final : public engine::ComponentBase<PowerUpButtonView>, public level::PowerUpButtonView {
 public:
  PowerUpButtonView() = default;
  PowerUpButtonView(const PowerUpButtonView& other);

  CalMorren::Sembrolith::UI::Components::Button* button = nullptr;
  engine::GameObject* highlightContainer = nullptr;
  engine::Canvas* buttonCanvas = nullptr;
  engine::GameObject* amountContainer = nullptr;
  engine::TextLabel* amountLabel = nullptr;
  engine::GameObject* freeContainer = nullptr;
  engine::GameObject* lockIconContainer = nullptr;
  engine::GameObject* moneyAmountContainer = nullptr;
  engine::TextLabel* moneyAmountLabel = nullptr;

  void SetAmount(int currentAmount) override;
  void SetFree() override;
  void SetLock() override;
  void SetMoneyCost(int amount) override;
  void ResetView();
  void SetHighlight(bool isHighlighted);
  // Applied without animation once the button is initialised; a call made
  // before that waits for it.
  engine::Task<> SetInteractive(bool isEnabled) override;
  [[nodiscard]] engine::GameObject* ButtonGameObject() const override;

  void Start() override;
  void OnDestroy() override;

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  engine::Subscription clicked_;
  engine::Subscription disableClicked_;
};

}  // namespace level::screens

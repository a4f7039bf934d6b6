#pragma once

#include <string_view>
#include <vector>

#include "level/api/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/power_up_button_view.h"
#include "ui/sembrolith/screen.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace level::screens {

// The bar under the board that carries the power-up buttons.
class BottomBarGameplayScreen final
    : public engine::ComponentBase<BottomBarGameplayScreen, CalMorren::Sembrolith::UI::Components::Screen>,
      public level::BottomBarGameplayScreen {
 public:
  BottomBarGameplayScreen() = default;
  BottomBarGameplayScreen(const BottomBarGameplayScreen& other)
      : ComponentBase(other), canvas(other.canvas), powerUpButtonViews(other.powerUpButtonViews) {}

  engine::Canvas* canvas = nullptr;
  std::vector<PowerUpButtonView*> powerUpButtonViews;

  [[nodiscard]] const std::vector<level::PowerUpButtonView*>& PowerUpButtonViews() const override;
  void SetCamera(engine::Camera* camera);
  // Nothing to release; the presenter calls it before closing.
  void Dispose() {}

 protected:
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  mutable std::vector<level::PowerUpButtonView*> views_;
};

inline constexpr std::string_view kBottomBarGameplayScreenPrefab = "Gameplay/BottomBarGameplayScreen";
// One button per power-up type, in the order of the types.
inline constexpr int kPowerUpButtonCount = 3;

void RegisterBottomBarGameplayScreenPrefab();

}  // namespace level::screens

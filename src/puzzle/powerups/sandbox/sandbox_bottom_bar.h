#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/object_ref.h"
#include "level/api/bottom_bar_gameplay_screen_presenter.h"
#include "puzzle/powerups/sandbox/sandbox_power_up_button.h"

namespace puzzle {

// The sandbox's bottom bar: undo, shuffle and extra flask, in that order.
class SandboxBottomBar final : public level::BottomBarGameplayScreen, public level::BottomBarGameplayScreenPresenter {
 public:
  static constexpr int kCanvasOrder = 100;
  // The look's reference screen width and its margins, in canvas units.
  static constexpr float kReferenceWidth = 1080;
  static constexpr float kMargin = 48;
  static constexpr float kGap = 24;
  // How far up the screen the bar reaches, in reference units.
  static constexpr float kHeight = kMargin + SandboxPowerUpButton::kSize.y;

  SandboxBottomBar();
  ~SandboxBottomBar() override;
  SandboxBottomBar(const SandboxBottomBar&) = delete;
  SandboxBottomBar& operator=(const SandboxBottomBar&) = delete;

  [[nodiscard]] const std::vector<level::PowerUpButtonView*>& PowerUpButtonViews() const override { return views_; }
  engine::Task<level::BottomBarGameplayScreen*> WaitForInstance() override;

  [[nodiscard]] SandboxPowerUpButton& Button(std::size_t index) const { return *buttons_[index]; }

 private:
  engine::ObjectRef<engine::GameObject> canvas_;
  std::vector<std::unique_ptr<SandboxPowerUpButton>> buttons_;
  std::vector<level::PowerUpButtonView*> views_;
};

}  // namespace puzzle

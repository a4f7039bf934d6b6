#pragma once

#include <string>

#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "level/api/power_up_button_view.h"

namespace engine {
class Image;
class TextLabel;
class Transform;
}  // namespace engine

namespace puzzle {

// A power-up button of the sandbox's bottom bar: the power-up's name and
// one badge line ("x2", "free", "locked", "50 coins"), dimmed while not
// interactive. Taps on a dimmed button are reported as DisableClicked.
class SandboxPowerUpButton final : public level::PowerUpButtonView {
 public:
  // Width and height on the bar's reference-sized canvas; `width` replaces
  // the default one.
  static constexpr engine::Vector2 kSize{312, 200};

  SandboxPowerUpButton(engine::Transform& parent, const std::string& title, engine::Vector2 offset,
                       float width = kSize.x);
  ~SandboxPowerUpButton() override;
  SandboxPowerUpButton(const SandboxPowerUpButton&) = delete;
  SandboxPowerUpButton& operator=(const SandboxPowerUpButton&) = delete;

  void SetLock() override { SetBadge("locked"); }
  void SetFree() override { SetBadge("free"); }
  void SetAmount(int currentAmount) override { SetBadge("x" + std::to_string(currentAmount)); }
  void SetMoneyCost(int amount) override { SetBadge(std::to_string(amount) + " coins"); }
  engine::Task<> SetInteractive(bool isEnabled) override;
  [[nodiscard]] engine::GameObject* ButtonGameObject() const override { return object_.get(); }

  [[nodiscard]] const std::string& Badge() const { return badge_; }
  [[nodiscard]] bool IsInteractive() const { return interactive_; }

 private:
  void SetBadge(std::string text);
  void OnClick();

  engine::ObjectRef<engine::GameObject> object_;
  engine::ObjectRef<engine::Image> image_;
  engine::ObjectRef<engine::TextLabel> badgeLabel_;
  std::string badge_;
  bool interactive_ = true;
  engine::Subscription click_;
};

}  // namespace puzzle

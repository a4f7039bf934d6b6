/*
 * Draws one power-up button as a coloured rect with a title row and a badge row, and turns engine
 * clicks into one of two events. The interactive flag decides both the colour and the event. The
 * badge text is kept apart from its label, so it can be read back.
 */
#include "puzzle/powerups/sandbox/sandbox_power_up_button.h"

#include <fmt/format.h>

#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "puzzle/powerups/sandbox/sandbox_canvas.h"

namespace puzzle {
namespace {

// Rows 80 high, centred 50 from the top and bottom edges, cover 10 to 90 units in from each, which
// leaves 20 between them in a button 200 high.
constexpr float kRowHeight = 80;
constexpr float kRowInset = 50;
constexpr float kTitleFont = 52;
constexpr float kBadgeFont = 46;
const engine::Color kActive = engine::Color::FromHex("#2E86DE");
const engine::Color kInactive = engine::Color::FromHex("#50586A");

}  // namespace

SandboxPowerUpButton::SandboxPowerUpButton(engine::Transform& parent, const std::string& title, engine::Vector2 offset,
                                           float width) {
  // Anchored to the middle of the parent's bottom edge, so offset.y is the height of the button's
  // centre.
  object_ = sandbox_ui::CreateRect(title, parent, {0.5f, 0}, offset, {width, kSize.y});
  image_ = &object_->AddComponent<engine::Image>();
  image_->set_color(kActive);
  auto& button = object_->AddComponent<engine::Button>();
  click_ = button.onClick().Subscribe([this] { OnClick(); });
  engine::GameObject* titleRow =
      sandbox_ui::CreateRect("Title", object_->transform(), {0.5f, 1}, {0, -kRowInset}, {width, kRowHeight});
  sandbox_ui::AddLabel(*titleRow, title, kTitleFont);
  engine::GameObject* badgeRow =
      sandbox_ui::CreateRect("Badge", object_->transform(), {0.5f, 0}, {0, kRowInset}, {width, kRowHeight});
  badgeLabel_ = &sandbox_ui::AddLabel(*badgeRow, "", kBadgeFont);
}

SandboxPowerUpButton::~SandboxPowerUpButton() {
  if (object_) engine::Object::Destroy(object_.get());
}

engine::Task<> SandboxPowerUpButton::SetInteractive(bool isEnabled) {
  engine::Log::Info(fmt::format("Button SetInteractive: {0} {1}", "True", isEnabled ? "True" : "False"));
  // The engine button itself is left enabled, because taps on a dimmed button must still reach
  // OnClick to raise DisableClicked.
  interactive_ = isEnabled;
  if (image_) image_->set_color(isEnabled ? kActive : kInactive);
  return engine::Task<>::CompletedTask();
}

void SandboxPowerUpButton::SetBadge(std::string text) {
  badge_ = std::move(text);
  if (badgeLabel_) badgeLabel_->set_text(badge_);
}

void SandboxPowerUpButton::OnClick() {
  if (interactive_)
    Clicked.Raise();
  else
    DisableClicked.Raise();
}

}  // namespace puzzle

#include "puzzle/powerups/sandbox/sandbox_bottom_bar.h"

#include "engine/runtime/game_object.h"
#include "puzzle/powerups/sandbox/sandbox_canvas.h"

namespace puzzle {

SandboxBottomBar::SandboxBottomBar() : canvas_(sandbox_ui::CreateOverlayCanvas("BottomBar", kCanvasOrder)) {
  constexpr float kSpacing = 230;
  constexpr float kRowY = 80;
  const char* titles[] = {"Undo", "Shuffle", "Flask"};
  for (int i = 0; i < 3; ++i) {
    buttons_.push_back(std::make_unique<SandboxPowerUpButton>(canvas_->transform(), titles[i],
                                                              engine::Vector2{(i - 1) * kSpacing, kRowY}));
    views_.push_back(buttons_.back().get());
  }
}

SandboxBottomBar::~SandboxBottomBar() {
  buttons_.clear();
  if (canvas_) engine::Object::Destroy(canvas_.get());
}

engine::Task<level::BottomBarGameplayScreen*> SandboxBottomBar::WaitForInstance() {
  return engine::Task<level::BottomBarGameplayScreen*>::FromResult(static_cast<level::BottomBarGameplayScreen*>(this));
}

}  // namespace puzzle

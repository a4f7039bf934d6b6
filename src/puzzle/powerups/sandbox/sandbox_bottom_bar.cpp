/*
 * Builds a row of three buttons on one overlay canvas and hands out the finished bar at once,
 * since the constructor has already made all that a waiting caller needs.
 */
#include "puzzle/powerups/sandbox/sandbox_bottom_bar.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas_scaler.h"
#include "puzzle/powerups/sandbox/sandbox_canvas.h"

namespace puzzle {

SandboxBottomBar::SandboxBottomBar() : canvas_(sandbox_ui::CreateOverlayCanvas("BottomBar", kCanvasOrder)) {
  // Laid out on the look's reference screen, scaled to the screen's width,
  // so the row keeps its margins on any phone.
  auto& scaler = canvas_->AddComponent<engine::CanvasScaler>();
  scaler.set_uiScaleMode(engine::CanvasScaler::ScaleMode::ScaleWithScreenSize);
  scaler.set_referenceResolution({kReferenceWidth, 1920});
  scaler.set_matchWidthOrHeight(0);
  const char* titles[] = {"Undo", "Shuffle", "Flask"};
  constexpr int kCount = 3;
  // (1080 - 96 - 48) / 3 gives 312 per button, so the centres fall at x = -336, 0 and 336, and the
  // outer edges stay 48 from the sides.
  constexpr float kWidth = (kReferenceWidth - 2 * kMargin - (kCount - 1) * kGap) / kCount;
  constexpr float rowY = kMargin + SandboxPowerUpButton::kSize.y / 2;
  for (int i = 0; i < kCount; ++i) {
    const float x = static_cast<float>(i - 1) * (kWidth + kGap);
    buttons_.push_back(
        std::make_unique<SandboxPowerUpButton>(canvas_->transform(), titles[i], engine::Vector2{x, rowY}, kWidth));
    // Points at the heap object that buttons_ owns, so it stays valid when either vector grows.
    views_.push_back(buttons_.back().get());
  }
}

SandboxBottomBar::~SandboxBottomBar() {
  // The buttons destroy their own objects, so they go before the canvas that parents them.
  buttons_.clear();
  if (canvas_) engine::Object::Destroy(canvas_.get());
}

engine::Task<level::BottomBarGameplayScreen*> SandboxBottomBar::WaitForInstance() {
  return engine::Task<level::BottomBarGameplayScreen*>::FromResult(static_cast<level::BottomBarGameplayScreen*>(this));
}

}  // namespace puzzle

/*
 * Projects a board point to screen pixels and draws a marker there on a canvas made anew for each
 * Show and destroyed by Hide.
 */
#include "puzzle/powerups/sandbox/sandbox_finger_overlay.h"

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "puzzle/powerups/sandbox/sandbox_canvas.h"

namespace puzzle {

// The {0, 0} anchor lets screen pixels serve as the offset. A height of 60 centred 60 below the
// point covers 30 to 90 pixels under it.
engine::GameObject* CreateFingerMarker(engine::Transform& parent, engine::Vector2 screenPosition) {
  // Just below the point, so the target stays visible.
  engine::GameObject* finger =
      sandbox_ui::CreateRect("Finger", parent, {0, 0}, {screenPosition.x, screenPosition.y - 60}, {90, 60});
  auto& image = finger->AddComponent<engine::Image>();
  image.set_color(engine::Color::FromHex("#F6C90E"));
  image.set_raycastTarget(false);
  sandbox_ui::AddLabel(*finger, "TAP", 28, engine::Color::FromHex("#222222"));
  return finger;
}

engine::Task<> SandboxFingerOverlay::Show(engine::Vector3 worldPosition, std::optional<level::SortingData> sorting) {
  Hide();
  const engine::Camera* camera = camera_ ? camera_->Camera() : nullptr;
  // With no camera the marker lands at (0, 0), and the overlay still counts as opened.
  const engine::Vector3 screen = camera != nullptr ? camera->WorldToScreenPoint(worldPosition) : engine::Vector3{};
  screenPosition_ = {screen.x, screen.y};
  canvas_ = sandbox_ui::CreateOverlayCanvas("TutorialFinger", kCanvasOrder);
  auto* canvas = canvas_->GetComponent<engine::Canvas>();
  if (sorting) {
    // Replaces the "UI" layer and the order 200 that the canvas was created with.
    canvas->set_sortingLayerName(sorting->SortingLayerName);
    canvas->set_sortingOrder(sorting->SortingOrder);
    canvas->set_planeDistance(sorting->PlaneDistance);
  }
  CreateFingerMarker(canvas_->transform(), screenPosition_);
  opened_ = true;
  co_return;
}

void SandboxFingerOverlay::Hide() {
  if (canvas_) engine::Object::Destroy(canvas_.get());
  // Clearing the reference makes a repeated Hide harmless, such as the destructor's.
  canvas_.reset();
  opened_ = false;
}

}  // namespace puzzle

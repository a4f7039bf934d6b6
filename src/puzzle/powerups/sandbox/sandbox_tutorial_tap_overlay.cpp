/*
 * Puts up a dim, a message and a finger, then narrows raycast results to one target until Hide.
 * Show replaces an earlier step, and its task ends only when the given next step has finished. It
 * doesn't hide the overlay afterwards; that is left to a call to Hide, another Show or the
 * destructor.
 */
#include "puzzle/powerups/sandbox/sandbox_tutorial_tap_overlay.h"

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "puzzle/powerups/sandbox/sandbox_canvas.h"
#include "puzzle/powerups/sandbox/sandbox_finger_overlay.h"

namespace puzzle {

engine::Task<> SandboxTutorialTapOverlay::Show(engine::GameObject& target, std::string message,
                                               std::function<engine::Task<>()> nextStep) {
  Hide();
  message_ = std::move(message);
  canvas_ = sandbox_ui::CreateOverlayCanvas("TutorialTap", kCanvasOrder);
  engine::GameObject* dim = engine::GameObject::Create("Dim", &canvas_->transform());
  dim->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  auto& image = dim->AddComponent<engine::Image>();
  image.set_color({0, 0, 0, 0.45f});
  // The dim is only visual; blocking taps is the filter's job.
  image.set_raycastTarget(false);
  engine::GameObject* text =
      sandbox_ui::CreateRect("Message", canvas_->transform(), {0.5f, 0.5f}, {0, -300}, {480, 110});
  // Long messages wrap inside the screen's width.
  sandbox_ui::AddLabel(*text, message_, 36).set_enableWordWrapping(true);
  const engine::Camera* camera = camera_ ? camera_->Camera() : nullptr;
  // Without a camera only the finger is missing, and the message and the filter still work.
  if (camera != nullptr) {
    const engine::Vector3 screen = camera->WorldToScreenPoint(target.transform().position());
    CreateFingerMarker(canvas_->transform(), {screen.x, screen.y});
  }
  const engine::ObjectRef<engine::GameObject> only = &target;
  filter_ = engine::PlayerLoop::Current().Service<engine::EventSystem>().AddRaycastFilter(
      [only](std::vector<engine::RaycastResult>& results) {
        // Hits outside the target's hierarchy are dropped. If the target is gone, every hit is
        // dropped, and taps stay blocked until Hide removes the filter.
        std::erase_if(results, [&](const engine::RaycastResult& r) {
          return !only || !r.gameObject || !r.gameObject->transform().IsChildOf(only->transform());
        });
      });
  // Held in the coroutine, not in a member, so the step may call Hide or Show while it runs.
  std::function<engine::Task<>()> step = std::move(nextStep);
  if (step) co_await step();
}

void SandboxTutorialTapOverlay::Hide() {
  if (filter_ != 0) engine::PlayerLoop::Current().Service<engine::EventSystem>().RemoveRaycastFilter(filter_);
  filter_ = 0;
  if (canvas_) engine::Object::Destroy(canvas_.get());
  canvas_.reset();
}

}  // namespace puzzle

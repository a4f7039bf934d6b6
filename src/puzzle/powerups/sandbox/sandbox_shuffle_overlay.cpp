/*
 * Shows a dim with a hint while a bottle is awaited, and uses a raycast filter to decide whether a
 * tap goes to the dim or to something else. Enter sets up the canvas and the filter together, and
 * Close takes both down.
 */
#include "puzzle/powerups/sandbox/sandbox_shuffle_overlay.h"

#include <algorithm>

#include "engine/runtime/game_object.h"
#include "engine/ui/anchored_rect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "puzzle/powerups/sandbox/sandbox_canvas.h"

namespace puzzle {

engine::Task<> SandboxShuffleOverlay::Enter() {
  // A second Enter while open would otherwise add another filter and lose the id of the first.
  if (canvas_) co_return;
  canvas_ = sandbox_ui::CreateOverlayCanvas("ShuffleOverlay", kCanvasOrder);
  dim_ = engine::GameObject::Create("Dim", &canvas_->transform());
  dim_->AddComponent<engine::RectTransform>().set_layout(engine::AnchoredRect::Stretch());
  dim_->AddComponent<engine::Image>().set_color({0, 0, 0, 0.25f});
  dim_->AddComponent<engine::Button>().onClick().Listen([this] { Clicked.Raise(); });
  engine::GameObject* hint = sandbox_ui::CreateRect("Hint", canvas_->transform(), {0.5f, 1}, {0, -80}, {700, 60});
  sandbox_ui::AddLabel(*hint, "Tap a bottle to shuffle it", 34);
  // The dim stands behind the bottles: a hit on anything else wins.
  const engine::ObjectRef<engine::GameObject> dim = dim_;
  // The filter captures its own reference to the dim, not this overlay.
  filter_ = engine::PlayerLoop::Current().Service<engine::EventSystem>().AddRaycastFilter(
      [dim](std::vector<engine::RaycastResult>& results) {
        const bool hitsOther = std::any_of(results.begin(), results.end(), [&](const engine::RaycastResult& r) {
          return r.gameObject.get() != dim.get();
        });
        // Hits on {dim, bottle} become {bottle}, while a lone {dim} stays and raises Clicked.
        if (hitsOther)
          std::erase_if(results, [&](const engine::RaycastResult& r) { return r.gameObject.get() == dim.get(); });
      });
}

engine::Task<> SandboxShuffleOverlay::Exit() {
  Close();
  co_return;
}

void SandboxShuffleOverlay::Close() {
  if (filter_ != 0) engine::PlayerLoop::Current().Service<engine::EventSystem>().RemoveRaycastFilter(filter_);
  // Zero means no filter is registered, so closing twice is harmless.
  filter_ = 0;
  if (canvas_) engine::Object::Destroy(canvas_.get());
  canvas_.reset();
  dim_.reset();
}

}  // namespace puzzle

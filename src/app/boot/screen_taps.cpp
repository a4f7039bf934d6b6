/*
 * Turns UI objects into screen points for the bots. ScreenCentre does the geometry, TapPoint adds
 * the test that the object is live and shown, and StoreSheetBuy searches the whole world for one
 * particular button.
 */
#include "app/boot/screen_taps.h"

#include "engine/render/camera.h"
#include "engine/runtime/transform.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace app::taps {

std::optional<engine::Vector2> ScreenCentre(engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  if (rect == nullptr) return std::nullopt;
  const auto* canvas = object.GetComponentInParent<engine::Canvas>();
  // An overlay canvas is drawn straight to the screen, so it is converted with no camera; the
  // other render modes go through the canvas's own.
  const engine::Camera* camera = canvas && canvas->renderMode() != engine::Canvas::RenderMode::ScreenSpaceOverlay
                                     ? canvas->worldCamera()
                                     : nullptr;
  const auto corners = rect->GetWorldCorners();
  // The mean of two opposite corners is the middle: (100, 200) and (300, 260) give (200, 230).
  return engine::RectTransformUtility::WorldToScreenPoint(camera, (corners[0] + corners[2]) * 0.5f);
}

std::optional<engine::Vector2> TapPoint(engine::GameObject* object) {
  if (object == nullptr || !object->IsAlive() || !object->activeInHierarchy()) return std::nullopt;
  return ScreenCentre(*object);
}

std::optional<engine::Vector2> StoreSheetBuy() {
  for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects()) {
    if (!object->IsAlive() || !object->activeInHierarchy() || object->name() != "Buy") continue;
    if (object->GetComponent<engine::Button>() == nullptr) continue;
    // The root object's name tells the store's sheet from other buttons called "Buy".
    if (object->transform().root().gameObject().name() != "StoreConfirmSheet") continue;
    if (auto centre = ScreenCentre(*object)) return centre;
  }
  return std::nullopt;
}

}  // namespace app::taps

/*
 * Pushes the chosen reference resolution into the CanvasScaler on the same object and does nothing
 * when there is none.
 */
#include "ui/techart/flip_canvas_scaler.h"

#include "engine/runtime/game_object.h"
#include "engine/ui/canvas_scaler.h"

namespace CalMorren::UI {

void FlipCanvasScaler::ApplyCanvasResolution() {
  auto* scaler = gameObject().GetComponent<engine::CanvasScaler>();
  if (scaler == nullptr) return;
  // Orientation matters only for wide screens; others get the phone resolution either way.
  if (!manager().IsWideScreen())
    scaler->set_referenceResolution(phoneReferenceResolution);
  else if (manager().IsPortraitOrientation())
    scaler->set_referenceResolution(tabletPortraitReferenceResolution);
  else
    scaler->set_referenceResolution(tabletLandscapeReferenceResolution);
}

}  // namespace CalMorren::UI

/*
 * Tests the graphics the canvas has drawn against a pointer position and appends one result per
 * hit. Nothing is sorted here: a result carries a key and a distance to be ordered by, and what
 * the list already held stays.
 */
#include "engine/ui/graphic_raycaster.h"

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

namespace engine {

Canvas* GraphicRaycaster::canvas() const { return GetComponent<Canvas>(); }

const Camera* GraphicRaycaster::eventCamera() const {
  const Canvas* c = canvas();
  return c ? c->eventCamera() : nullptr;
}

void GraphicRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  const Canvas* c = canvas();
  if (c == nullptr || !c->isActiveAndEnabled()) return;
  const Camera* camera = c->eventCamera();
  const int pass = PassOf(camera);
  const SortingLevel level = c->SortingLevelFor(camera);
  const auto drawn = c->DrawnGraphics();
  // The index goes into the key and counts skipped graphics too: with the first of three passed
  // over, the others still get 1 and 2.
  for (std::size_t i = 0; i < drawn.size(); ++i) {
    const Graphic& graphic = *drawn[i].graphic;
    const RectTransform* rt = graphic.rectTransform();
    if (!graphic.raycastTarget() || rt == nullptr || !CanvasGroup::BlocksRaycastsAt(*rt)) continue;
    Vector3 world;
    if (!RectTransformUtility::ScreenPointToWorldPointInRectangle(*rt, data.position, camera, world)) continue;
    // The world point goes back into the graphic's local space, where its rect is measured; an
    // override may decide the hit differently.
    if (!graphic.IsRaycastLocationValid(rt->InverseTransformPoint(world).xy())) continue;
    RaycastResult hit;
    hit.gameObject = &graphic.gameObject();
    hit.module = this;
    // Later graphics of a canvas are drawn over earlier ones.
    hit.key = {pass, level, {0, static_cast<int>(i), 0}};
    hit.distance = camera ? camera->WorldToCameraPoint(world).z : 0;
    hit.worldPosition = world;
    hit.screenPosition = data.position;
    results.push_back(hit);
  }
}

}  // namespace engine

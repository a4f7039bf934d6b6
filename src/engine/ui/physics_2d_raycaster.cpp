/*
 * Turns the pointer's position into a world point and appends one result for each 2D collider
 * found there. Each result gets the sort key of the matching renderer, so that hits can be
 * compared with what is drawn. The results are appended in the order Physics2D returns them, not
 * sorted here.
 */
#include "engine/ui/physics_2d_raycaster.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/sort_key.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/collider_2d.h"
#include "engine/ui/physics_2d.h"

namespace engine {
namespace {

// Ordered like the renderer on the collider's object or above it is drawn;
// a collider with no renderer sorts as an order-0 "Default" renderer.
SortKey KeyOf(const Collider2D& collider, const Camera& camera, int pass) {
  const Renderer* renderer = collider.GetComponentInParent<Renderer>();
  const SortingLevel own = renderer ? renderer->SortingLevelFor(&camera)
                                    : SortingLevel{0, 0, camera.WorldToCameraPoint(collider.transform().position()).z};
  return DrawingKey(collider.transform(), own, &camera, pass);
}

}  // namespace

const Camera* Physics2DRaycaster::eventCamera() const {
  const Camera* camera = GetComponent<Camera>();
  // A null camera makes Raycast return without adding a hit.
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void Physics2DRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  const Camera* camera = eventCamera();
  if (camera == nullptr) return;
  const Vector3 viewport = camera->ScreenToViewportPoint({data.position.x, data.position.y, 0});
  // Outside 0 to 1 the pointer is off this camera's view; the edges still count.
  if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;
  const Vector3 world = camera->ScreenToWorldPoint({data.position.x, data.position.y, 0});
  const int pass = PassOf(camera);
  for (Collider2D* collider : PlayerLoop::Current().Service<Physics2D>().OverlapPointAll(world.xy())) {
    // Depth is taken at the object's position, not at the touched point.
    const float depth = camera->WorldToCameraPoint(collider->transform().position()).z;
    if (depth < 0) continue;  // behind the camera
    RaycastResult hit;
    hit.gameObject = &collider->gameObject();
    hit.module = this;
    hit.key = KeyOf(*collider, *camera, pass);
    hit.distance = depth;
    // The overlap test is flat, so z has to come from the collider.
    hit.worldPosition = {world.x, world.y, collider->transform().position().z};
    hit.screenPosition = data.position;
    results.push_back(hit);
  }
}

}  // namespace engine

/*
 * Casts a ray from the pointer into the 3D scene and appends one result per collider hit. Nothing
 * is added without an active camera or with the pointer outside its view.
 */
#include "engine/ui/physics_raycaster.h"

#include "engine/render/camera.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/transform.h"
#include "engine/ui/physics.h"

namespace engine {

const Camera* PhysicsRaycaster::eventCamera() const {
  const Camera* camera = GetComponent<Camera>();
  return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

void PhysicsRaycaster::Raycast(const PointerEventData& data, std::vector<RaycastResult>& results) {
  const Camera* camera = eventCamera();
  if (camera == nullptr) return;
  const Vector3 viewport = camera->ScreenToViewportPoint({data.position.x, data.position.y, 0});
  // The viewport runs from 0 to 1 on both axes, edges included.
  if (viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return;
  // The camera is orthographic: every pointer ray runs along its view.
  const Ray ray{camera->ScreenToWorldPoint({data.position.x, data.position.y, 0}),
                camera->transform().rotation() * Vector3{0, 0, 1}};
  const int pass = PassOf(camera);
  // No distance is passed, so the default of infinity applies and the camera's own range does not
  // limit the ray here.
  for (const RaycastHit& hit : PlayerLoop::Current().Service<Physics>().RaycastAll(ray)) {
    RaycastResult result;
    result.gameObject = &hit.collider->gameObject();
    result.module = this;
    // No sorting layer or order: the nearer hit is the one on top.
    result.key = SortKey{pass, SortingLevel{0, 0, hit.distance}, {}};
    // Repeats the depth in the key, so IsAbove finds a difference here only when the keys tie.
    result.distance = hit.distance;
    result.worldPosition = hit.point;
    result.screenPosition = data.position;
    results.push_back(result);
  }
}

}  // namespace engine

/*
 * Registers enabled cameras with the current loop's RenderSystem and converts points between
 * world, camera, viewport and screen space. Conversions chain through the viewport: world to
 * camera to viewport to screen, and back the same way. Screen size and default aspect come from
 * the render system, so results follow the current screen.
 */
#include "engine/render/camera.h"

#include "engine/render/render_system.h"
#include "engine/runtime/transform.h"

namespace engine {
namespace {
RenderSystem* CurrentSystem() {
  PlayerLoop* loop = PlayerLoop::TryCurrent();
  return loop ? loop->TryService<RenderSystem>() : nullptr;
}
}  // namespace

// registered_ is left false: the copy is not in the render system until its own OnEnable runs.
Camera::Camera(const Camera& other)
    : ComponentBase(other),
      orthographic_size_(other.orthographic_size_),
      aspect_(other.aspect_),
      depth_(other.depth_),
      background_(other.background_) {}

Camera::~Camera() {
  // Covers a camera destroyed while still registered, so the render system keeps no pointer to it.
  if (registered_)
    if (RenderSystem* system = CurrentSystem()) system->Unregister(*this);
}

Camera* Camera::main() {
  RenderSystem* system = CurrentSystem();
  return system ? system->main_camera() : nullptr;
}

void Camera::OnEnable() {
  PlayerLoop::Current().Service<RenderSystem>().Register(*this);
  registered_ = true;
}

void Camera::OnDisable() {
  // Looks the system up without requiring it, since the loop or service may already be gone at
  // teardown.
  if (RenderSystem* system = CurrentSystem()) system->Unregister(*this);
  registered_ = false;
}

Vector2 Camera::pixelSize() const {
  const RenderSystem* system = CurrentSystem();
  return system ? system->screen_size() : Vector2{540, 960};
}

float Camera::aspect() const {
  // Zero or less means no aspect was set, so the screen's is used.
  if (aspect_ > 0) return aspect_;
  const Vector2 size = pixelSize();
  return size.y > 0 ? size.x / size.y : 1.0f;
}

Vector3 Camera::WorldToCameraPoint(Vector3 world) const {
  // The view ignores the camera's scale.
  const Transform& t = transform();
  return t.rotation().Inverse() * (world - t.position());
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 view = WorldToCameraPoint(world);
  // With size 5 and aspect 0.5 the view is 10 high and 5 wide, so view.x 2.5 gives 2.5 / 5 + 0.5 =
  // 1, the right edge.
  return {view.x / (2 * orthographic_size_ * aspect()) + 0.5f, view.y / (2 * orthographic_size_) + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Undoes WorldToViewportPoint step by step; z passes through as the depth.
  const Vector3 view{(viewport.x - 0.5f) * 2 * orthographic_size_ * aspect(),
                     (viewport.y - 0.5f) * 2 * orthographic_size_, viewport.z};
  const Transform& t = transform();
  return t.position() + t.rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  const Vector2 size = pixelSize();
  return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  const Vector2 size = pixelSize();
  // A screen without width or height gives 0 instead of dividing by zero.
  return {size.x > 0 ? screen.x / size.x : 0, size.y > 0 ? screen.y / size.y : 0, screen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Matrix4x4 Camera::worldToScreenMatrix() const {
  const Vector2 size = pixelSize();
  const Transform& t = transform();
  // The rightmost matrix applies first: move the camera to the origin, then undo its rotation.
  const Matrix4x4 world_to_camera = Matrix4x4::Rotate(t.rotation().Inverse()) * Matrix4x4::Translate(-t.position());
  // Scales world units to pixels, then moves the view's centre to mid-screen. At size 5 and height
  // 960, one unit is 960 / 10 = 96 pixels. This must agree with WorldToScreenPoint.
  const Matrix4x4 camera_to_screen =
      Matrix4x4::Translate({size.x / 2, size.y / 2, 0}) *
      Matrix4x4::Scale({size.x / (2 * orthographic_size_ * aspect()), size.y / (2 * orthographic_size_), 1});
  return camera_to_screen * world_to_camera;
}

}  // namespace engine

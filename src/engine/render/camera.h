#pragma once

#include "engine/runtime/component.h"
#include "engine/runtime/math.h"
#include "engine/runtime/matrix.h"

namespace engine {

// An orthographic camera looking down its transform's +z. Screen points are
// pixels with the origin at the bottom left; viewport points run 0..1; the
// z of a screen or viewport point is the camera-local depth.
class Camera : public ComponentBase<Camera> {
 public:
  Camera() = default;
  Camera(const Camera& other);
  ~Camera() override;

  // The camera with the lowest depth among the enabled ones, or null.
  static Camera* main();

  // Half the viewport's height in world units.
  [[nodiscard]] float orthographicSize() const { return orthographic_size_; }
  void set_orthographicSize(float size) { orthographic_size_ = size; }
  // Width / height; the screen's unless set.
  [[nodiscard]] float aspect() const;
  void set_aspect(float aspect) { aspect_ = aspect; }
  void ResetAspect() { aspect_ = 0; }
  // Cameras draw in increasing depth.
  [[nodiscard]] float depth() const { return depth_; }
  void set_depth(float depth) { depth_ = depth; }
  [[nodiscard]] Color backgroundColor() const { return background_; }
  void set_backgroundColor(Color color) { background_ = color; }

  [[nodiscard]] Vector2 pixelSize() const;
  [[nodiscard]] int pixelWidth() const { return static_cast<int>(pixelSize().x); }
  [[nodiscard]] int pixelHeight() const { return static_cast<int>(pixelSize().y); }

  [[nodiscard]] Vector3 WorldToScreenPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ScreenToWorldPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 WorldToViewportPoint(Vector3 world) const;
  [[nodiscard]] Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  [[nodiscard]] Vector3 ScreenToViewportPoint(Vector3 screen) const;
  [[nodiscard]] Vector3 ViewportToScreenPoint(Vector3 viewport) const;
  // The world point in the camera's own space (z = depth along the view).
  [[nodiscard]] Vector3 WorldToCameraPoint(Vector3 world) const;

  // World → screen pixels (z = depth) as one matrix, for drawing.
  [[nodiscard]] Matrix4x4 worldToScreenMatrix() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float orthographic_size_ = 5;
  float aspect_ = 0;
  float depth_ = 0;
  Color background_ = Color::FromHex("#0B1E3F");
  bool registered_ = false;
};

}  // namespace engine

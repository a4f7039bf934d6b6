#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace engine {

// A ribbon through a list of points, its width and colour running from the
// start values to the end values along the line. Points are world points
// unless useWorldSpace is off, when the transform places them.
class LineRenderer : public ComponentBase<LineRenderer, Renderer> {
 public:
  [[nodiscard]] int positionCount() const { return static_cast<int>(points_.size()); }
  // Growing adds points at the origin; shrinking drops the last ones.
  void set_positionCount(int count);
  [[nodiscard]] Vector3 GetPosition(int index) const { return points_.at(static_cast<std::size_t>(index)); }
  void SetPosition(int index, Vector3 point) { points_.at(static_cast<std::size_t>(index)) = point; }
  void SetPositions(std::vector<Vector3> points) { points_ = std::move(points); }
  // Copies `points` into the points kept, reusing their capacity: for a line
  // laid out again every frame.
  void AssignPositions(std::span<const Vector3> points) { points_.assign(points.begin(), points.end()); }
  [[nodiscard]] const std::vector<Vector3>& positions() const { return points_; }

  [[nodiscard]] bool useWorldSpace() const { return use_world_space_; }
  void set_useWorldSpace(bool world) { use_world_space_ = world; }
  [[nodiscard]] float startWidth() const { return start_width_; }
  void set_startWidth(float width) { start_width_ = width; }
  [[nodiscard]] float endWidth() const { return end_width_; }
  void set_endWidth(float width) { end_width_ = width; }
  void set_width(float width) { start_width_ = end_width_ = width; }
  [[nodiscard]] Color startColor() const { return start_color_; }
  void set_startColor(Color color) { start_color_ = color; }
  [[nodiscard]] Color endColor() const { return end_color_; }
  void set_endColor(Color color) { end_color_ = color; }
  void set_color(Color color) { start_color_ = end_color_ = color; }

  // The ribbon as a mesh in the points' space (u runs 0..1 along the line),
  // built again into the renderer's own mesh, valid until the next build.
  const Mesh& BuildMesh() const;

  [[nodiscard]] Bounds localBounds() const override;
  void Render(RenderContext& context) const override;

 private:
  std::vector<Vector3> points_;
  bool use_world_space_ = true;
  float start_width_ = 0.1f;
  float end_width_ = 0.1f;
  Color start_color_ = Color::White();
  Color end_color_ = Color::White();
  // Rebuilt on each use; kept for its arrays' capacity.
  mutable Mesh mesh_;
};

}  // namespace engine

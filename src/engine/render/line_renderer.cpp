/*
 * Builds a flat ribbon from a list of points and draws it through the base renderer. Each point
 * gives two vertices, pushed apart along the line's normal in the xy plane, and each pair of
 * neighbouring points gives two triangles. Bounds and drawing both go through the same build,
 * which refills one mesh owned by the renderer.
 */
#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/runtime/transform.h"

namespace engine {
namespace {

// Zero for lengths up to 1e-6; BuildMesh tests for that exact zero to detect a missing or
// degenerate segment.
Vector2 Normalized(Vector2 v) {
  const float length = v.Length();
  return length > 1e-6f ? v / length : Vector2{};
}

// Joints are mitred, up to this many half-widths out.
constexpr float kMiterLimit = 2.0f;

}  // namespace

// A negative count becomes 0 before the cast, which would otherwise turn it into a huge size.
void LineRenderer::set_positionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(count, 0))); }

const Mesh& LineRenderer::BuildMesh() const {
  mesh_.Rebuild([this](std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color32>& colors,
                       std::vector<std::uint32_t>& triangles) {
    const std::size_t n = points_.size();
    if (n < 2) return;
    float length = 0;
    for (std::size_t i = 1; i < n; ++i) length += (points_[i] - points_[i - 1]).Length();
    // When the points all coincide, 1 stands in for the length, so t is 0 instead of 0/0.
    const float total = length > 0 ? length : 1.0f;
    float along = 0;
    for (std::size_t i = 0; i < n; ++i) {
      if (i > 0) along += (points_[i] - points_[i - 1]).Length();
      const Vector2 in = i > 0 ? Normalized((points_[i] - points_[i - 1]).xy()) : Vector2{};
      const Vector2 out = i + 1 < n ? Normalized((points_[i + 1] - points_[i]).xy()) : Vector2{};
      Vector2 tangent = Normalized(in + out);
      // At an exact U-turn the two directions cancel, so the outgoing one is used.
      if (tangent == Vector2{}) tangent = out == Vector2{} ? in : out;
      const Vector2 normal{-tangent.y, tangent.x};
      // Keep the ribbon's width across a bend: stretch the joint by 1/cos.
      const Vector2 segment = out == Vector2{} ? in : out;
      // Cosine of half the turn: a 90 degree bend gives 0.707 and a stretch of 1.414; turns past
      // 120 degrees hit the limit of 2.
      const float cosine = std::fabs(normal.x * -segment.y + normal.y * segment.x);
      const float stretch = std::min(cosine > 1e-3f ? 1.0f / cosine : kMiterLimit, kMiterLimit);
      const float t = along / total;
      const float half = Lerp(start_width_, end_width_, t) * 0.5f * stretch;
      const Vector3 offset(normal * half);
      vertices.push_back(points_[i] + offset);
      vertices.push_back(points_[i] - offset);
      uv.push_back({t, 1});
      uv.push_back({t, 0});
      const Color32 color = Color32::From(Lerp(start_color_, end_color_, t));
      colors.push_back(color);
      colors.push_back(color);
    }
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      // Point i owns vertices 2i and 2i+1, so i = 1 gives triangles 2, 3, 5 and 2, 5, 4.
      const std::uint32_t a = 2 * i, b = a + 1, c = a + 3, d = a + 2;
      triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
  });
  return mesh_;
}

Bounds LineRenderer::localBounds() const { return BuildMesh().bounds(); }

void LineRenderer::Render(RenderContext& context) const {
  const Mesh& mesh = BuildMesh();
  if (mesh.triangles().empty()) return;
  DrawMesh(context, mesh, Color::White(), use_world_space_ ? Matrix4x4::Identity() : transform().localToWorldMatrix(),
           nullptr);
}

}  // namespace engine

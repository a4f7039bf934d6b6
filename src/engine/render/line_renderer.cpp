#include "engine/render/line_renderer.h"

#include <cmath>

#include "engine/runtime/transform.h"

namespace engine {
namespace {

Vector2 Normalized(Vector2 v) {
  const float length = v.Length();
  return length > 1e-6f ? v / length : Vector2{};
}

// Joints are mitred, up to this many half-widths out.
constexpr float kMiterLimit = 2.0f;

}  // namespace

void LineRenderer::set_positionCount(int count) { points_.resize(static_cast<std::size_t>(std::max(count, 0))); }

Mesh LineRenderer::BuildMesh() const {
  Mesh mesh;
  const std::size_t n = points_.size();
  if (n < 2) return mesh;
  std::vector<float> along(n, 0.0f);
  for (std::size_t i = 1; i < n; ++i) along[i] = along[i - 1] + (points_[i] - points_[i - 1]).Length();
  const float total = along.back() > 0 ? along.back() : 1.0f;

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color32> colors;
  for (std::size_t i = 0; i < n; ++i) {
    const Vector2 in = i > 0 ? Normalized((points_[i] - points_[i - 1]).xy()) : Vector2{};
    const Vector2 out = i + 1 < n ? Normalized((points_[i + 1] - points_[i]).xy()) : Vector2{};
    Vector2 tangent = Normalized(in + out);
    if (tangent == Vector2{}) tangent = out == Vector2{} ? in : out;
    const Vector2 normal{-tangent.y, tangent.x};
    // Keep the ribbon's width across a bend: stretch the joint by 1/cos.
    const Vector2 segment = out == Vector2{} ? in : out;
    const float cosine = std::fabs(normal.x * -segment.y + normal.y * segment.x);
    const float stretch = std::min(cosine > 1e-3f ? 1.0f / cosine : kMiterLimit, kMiterLimit);
    const float t = along[i] / total;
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
  std::vector<std::uint32_t> triangles;
  for (std::uint32_t i = 0; i + 1 < n; ++i) {
    const std::uint32_t a = 2 * i, b = a + 1, c = a + 3, d = a + 2;
    triangles.insert(triangles.end(), {a, b, c, a, c, d});
  }
  mesh.set_vertices(std::move(vertices));
  mesh.set_uv(std::move(uv));
  mesh.set_colors32(std::move(colors));
  mesh.set_triangles(std::move(triangles));
  return mesh;
}

Bounds LineRenderer::localBounds() const { return BuildMesh().bounds(); }

void LineRenderer::Render(RenderContext& context) const {
  const Mesh mesh = BuildMesh();
  if (mesh.triangles().empty()) return;
  DrawMesh(context, mesh, Color::White(), use_world_space_ ? Matrix4x4::Identity() : transform().localToWorldMatrix(),
           nullptr);
}

}  // namespace engine

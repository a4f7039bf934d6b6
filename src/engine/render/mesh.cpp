/*
 * Replaces a mesh's arrays, checks its indices and keeps its bounds and revision in step with the
 * edits.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

void Mesh::set_vertices(std::vector<Vector3> vertices) {
  vertices_ = std::move(vertices);
  RecalculateBounds();
}

void Mesh::set_uv(std::vector<Vector2> uv) {
  uv_ = std::move(uv);
  ++revision_;
}

void Mesh::set_colors32(std::vector<Color32> colors) {
  colors_ = std::move(colors);
  ++revision_;
}

void Mesh::CheckTriangles(const std::vector<std::uint32_t>& triangles, std::size_t vertexCount) {
  if (triangles.size() % 3 != 0) throw std::invalid_argument("triangle indices come in threes");
  if (std::any_of(triangles.begin(), triangles.end(), [&](std::uint32_t i) { return i >= vertexCount; }))
    throw std::invalid_argument("triangle index past the last vertex");
}

// Indices are checked against the vertices present now, so set the vertices first. The check comes
// before the move, so a throw leaves the old triangles and revision untouched.
void Mesh::set_triangles(std::vector<std::uint32_t> triangles) {
  CheckTriangles(triangles, vertices_.size());
  triangles_ = std::move(triangles);
  ++revision_;
}

void Mesh::Clear() {
  vertices_.clear();
  uv_.clear();
  colors_.clear();
  triangles_.clear();
  bounds_ = {};
  ++revision_;
}

void Mesh::RecalculateBounds() {
  // Counted before the early return, so emptying the mesh is also seen as an edit.
  ++revision_;
  if (vertices_.empty()) {
    bounds_ = {};
    return;
  }
  // Starts from the first vertex, since a default box could pull in a point the mesh lacks.
  bounds_ = Bounds{vertices_.front(), {}};
  for (const Vector3& v : vertices_) bounds_.Encapsulate(v);
}

}  // namespace engine

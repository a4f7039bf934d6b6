#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/bounds.h"
#include "engine/runtime/math.h"

namespace engine {

// Triangles in local space: positions, texture coordinates, vertex colours
// (missing UVs read as 0, missing colours as white) and index triples.
class Mesh {
 public:
  [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<Vector2>& uv() const { return uv_; }
  [[nodiscard]] const std::vector<Color32>& colors32() const { return colors_; }
  [[nodiscard]] const std::vector<std::uint32_t>& triangles() const { return triangles_; }
  [[nodiscard]] std::size_t vertexCount() const { return vertices_.size(); }

  // Setting vertices recalculates the bounds.
  void set_vertices(std::vector<Vector3> vertices);
  void set_uv(std::vector<Vector2> uv);
  void set_colors32(std::vector<Color32> colors);
  // Throws std::invalid_argument unless the count is a multiple of three and
  // every index names a vertex.
  void set_triangles(std::vector<std::uint32_t> triangles);
  void Clear();
  // Fills the mesh again in place, keeping the capacity of its arrays, so
  // a mesh rebuilt every frame allocates only when it grows: `fill` gets
  // the vertices, UVs, colours and triangles, emptied. The triangles are
  // checked as set_triangles checks them.
  template <class Fill>
  void Rebuild(Fill fill) {
    vertices_.clear();
    uv_.clear();
    colors_.clear();
    triangles_.clear();
    fill(vertices_, uv_, colors_, triangles_);
    CheckTriangles(triangles_, vertices_.size());
    RecalculateBounds();
  }

  [[nodiscard]] Vector2 UvAt(std::size_t i) const { return i < uv_.size() ? uv_[i] : Vector2{}; }
  [[nodiscard]] Color32 ColorAt(std::size_t i) const {
    return i < colors_.size() ? colors_[i] : Color32{255, 255, 255, 255};
  }

  [[nodiscard]] const Bounds& bounds() const { return bounds_; }
  void RecalculateBounds();
  // Changes with every edit, so what is built from the mesh knows when to
  // build again.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }

 private:
  static void CheckTriangles(const std::vector<std::uint32_t>& triangles, std::size_t vertexCount);

  std::vector<Vector3> vertices_;
  std::vector<Vector2> uv_;
  std::vector<Color32> colors_;
  std::vector<std::uint32_t> triangles_;
  Bounds bounds_;
  std::uint64_t revision_ = 0;
};

}  // namespace engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/math.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

// A full UI vertex as mesh builders write it. The canvas draws the
// position's x and y, the colour and the first two coordinates of uv0.
struct UIVertexData {
  Vector3 position;
  Vector3 normal;
  Vector4 tangent;
  Color32 color{0, 0, 0, 0};
  Vector4 uv0, uv1, uv2, uv3;
  bool operator==(const UIVertexData&) const = default;
};

// The vertices and triangles a graphic fills when its mesh is rebuilt; the
// layout is kept between rebuilds so a builder can rewrite vertices in place.
class VertexHelper {
 public:
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  [[nodiscard]] int currentVertCount() const { return static_cast<int>(vertices_.size()); }
  [[nodiscard]] int currentIndexCount() const { return static_cast<int>(indices_.size()); }
  void AddVert(const UIVertexData& vertex) { vertices_.push_back(vertex); }
  void AddTriangle(int a, int b, int c) {
    indices_.insert(indices_.end(),
                    {static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b), static_cast<std::uint32_t>(c)});
  }
  void PopulateUIVertex(UIVertexData& vertex, int i) const { vertex = vertices_.at(static_cast<std::size_t>(i)); }
  void SetUIVertex(const UIVertexData& vertex, int i) { vertices_.at(static_cast<std::size_t>(i)) = vertex; }
  // The mesh as a triangle list: one vertex per triangle corner.
  void GetUIVertexStream(std::vector<UIVertexData>& stream) const {
    stream.clear();
    stream.reserve(indices_.size());
    for (const std::uint32_t index : indices_) stream.push_back(vertices_[index]);
  }
  // What the canvas draws.
  void FillMesh(UIMesh& mesh) const {
    for (const UIVertexData& v : vertices_) mesh.AddVertex(v.position.xy(), {v.uv0.x, v.uv0.y}, v.color.ToColor());
    for (std::size_t i = 0; i + 2 < indices_.size(); i += 3)
      mesh.AddTriangle(indices_[i], indices_[i + 1], indices_[i + 2]);
  }
  [[nodiscard]] const std::vector<UIVertexData>& vertices() const { return vertices_; }

 private:
  std::vector<UIVertexData> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine

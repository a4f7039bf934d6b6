#pragma once

#include <cstdint>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

// Triangles of one UI graphic in its rect's local space.
struct UIVertex {
  Vector2 position;
  Vector2 uv;
  Color color;
};

class UIMesh {
 public:
  std::uint32_t AddVertex(Vector2 position, Vector2 uv, Color color) {
    vertices_.push_back({position, uv, color});
    return static_cast<std::uint32_t>(vertices_.size() - 1);
  }
  // Pushed one by one: a range insert of three costs a memcpy call.
  void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    indices_.push_back(a);
    indices_.push_back(b);
    indices_.push_back(c);
  }
  // A rectangle with its texture rectangle (both bottom left first).
  void AddRect(const Rect& rect, const Rect& uv, Color color) {
    const auto a = AddVertex({rect.x, rect.y}, {uv.x, uv.y}, color);
    const auto b = AddVertex({rect.x, rect.yMax()}, {uv.x, uv.yMax()}, color);
    const auto c = AddVertex({rect.xMax(), rect.yMax()}, {uv.xMax(), uv.yMax()}, color);
    const auto d = AddVertex({rect.xMax(), rect.y}, {uv.xMax(), uv.y}, color);
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
  }
  // Empties the mesh, keeping its storage for the next build.
  void Clear() {
    vertices_.clear();
    indices_.clear();
  }
  [[nodiscard]] const std::vector<UIVertex>& vertices() const { return vertices_; }
  [[nodiscard]] const std::vector<std::uint32_t>& indices() const { return indices_; }

 private:
  std::vector<UIVertex> vertices_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace engine

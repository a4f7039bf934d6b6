#pragma once

#include <span>
#include <vector>

#include "engine/render/shader.h"
#include "engine/render/shader_cache.h"
#include "engine/runtime/math.h"

namespace puzzle {

// A vertex of a polygon being cut: its local position and uv, and the value
// the cuts test (linear over the polygon: a world height, a distance along
// a line).
struct ClipVertex {
  engine::Vector3 position;
  engine::Vector2 uv;
  float key = 0;
};

// The part of the convex polygon `in` where lo <= key <= hi, written to
// `out` (emptied first; fewer than three vertices when nothing is left).
// `scratch` holds the half-cut polygon; both keep their capacity, so a
// caller that reuses them clips without allocating.
void ClipToKeyRange(std::span<const ClipVertex> in, float lo, float hi, std::vector<ClipVertex>& out,
                    std::vector<ClipVertex>& scratch);

// The buffers of a shader that clips every frame, kept with its renderer.
struct ClipBuffers final : engine::ShaderCache {
  std::vector<ClipVertex> piece;
  std::vector<ClipVertex> scratch;
};

// Emits a convex polygon as a fan of triangles; `color_of(vertex)` gives
// each vertex its colour. Every triangle has vertices of its own: SDL's
// software renderer takes two triangles that share an edge for a rectangle
// and fills a fan's neighbours wrongly, leaving wedges uncovered.
template <class ColorOf>
void EmitFan(std::span<const ClipVertex> polygon, const ColorOf& color_of, engine::ShaderOutput& out) {
  if (polygon.size() < 3) return;
  // Each corner is placed on screen once, however many triangles repeat it.
  const auto place = [&](const ClipVertex& v) { return out.ToScreen(v.position, v.uv, color_of(v)); };
  const engine::DrawVertex first = place(polygon[0]);
  engine::DrawVertex previous = place(polygon[1]);
  for (std::size_t i = 2; i < polygon.size(); ++i) {
    const engine::DrawVertex next = place(polygon[i]);
    const std::uint32_t a = out.AddVertex(first);
    const std::uint32_t b = out.AddVertex(previous);
    const std::uint32_t c = out.AddVertex(next);
    out.AddTriangle(a, b, c);
    previous = next;
  }
}

}  // namespace puzzle

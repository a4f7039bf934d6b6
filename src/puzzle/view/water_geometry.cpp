/*
 * Cuts a bottle mesh into level layers of liquid and keeps the result until the key changes.
 * Update displaces each triangle, gives its corners a tilted world height as the clip key, and
 * passes one height range after another to Add. Add stores the clipped polygon in one shared
 * vertex array and records its place there as a piece, which PolygonOf turns back into a span.
 * Vertices stay in mesh space; only the clip key is in world height.
 */
#include "puzzle/view/water_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace puzzle {
namespace {

// The share of the liquid's height lit as its surface.
constexpr float kSurfaceBand = 0.035f;

// The mesh vertex as the skew and extrusion move it.
engine::Vector3 Displace(engine::Vector3 p, const engine::Bounds& local, engine::Vector4 vertex) {
  const float bottom = local.min().y;
  // The lean grows from zero at the mesh's bottom: at 45 degrees a point 2 units up moves 2 units
  // sideways.
  p.x += std::tan(vertex.x * engine::kDeg2Rad) * (p.y - bottom);
  if (vertex.y != 0) {
    const engine::Vector2 out = (p - local.center).xy();
    const float length = out.Length();
    // A point at the centre has no outward direction, so it stays put instead of dividing by zero.
    if (length > 1e-6f) p += engine::Vector3(out / length) * vertex.y;
  }
  return p;
}

}  // namespace

void WaterGeometry::Update(const Key& key) {
  // The mesh is compared by pointer, so its revision is what reveals an edit made in place.
  if (key_ && *key_ == key) return;
  // Stored before the early return below, so an empty result is remembered too.
  key_ = key;
  vertices_.clear();
  pieces_.clear();
  layers_ = 0;

  const float bottom = key.bounds.x;
  const float height = key.bounds.y - key.bounds.x;
  const float fill_amount = engine::Clamp01(key.fill.x);
  if (height <= 0 || fill_amount <= 0) return;
  const int slots = std::clamp(static_cast<int>(std::lround(key.slots)), 1, kMaxLayers);
  const float slot_height = height / static_cast<float>(slots);
  const float surface = bottom + fill_amount * height;

  const engine::Mesh& mesh = *key.mesh;
  const engine::Bounds local = mesh.bounds();
  // The wobble tilts the level cuts: the key is the world height plus a
  // slope across the bottle that sways with time.
  const float slope = key.fill.y * key.sway_tilt;
  // The tilt pivots on the mesh's centre, so the level there stays the same while the sides rise
  // and fall.
  const float center_x = key.local_to_world.MultiplyPoint3x4(local.center).x;
  const auto& vertices = mesh.vertices();
  const auto& triangles = mesh.triangles();
  for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
    std::array<ClipVertex, 3> triangle;
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t index = triangles[t + static_cast<std::size_t>(k)];
      const engine::Vector3 p = Displace(vertices[index], local, key.vertex);
      const engine::Vector3 world = key.local_to_world.MultiplyPoint3x4(p);
      triangle[static_cast<std::size_t>(k)] = {p, mesh.UvAt(index), world.y + slope * (world.x - center_x)};
    }
    for (int layer = 0; layer < slots; ++layer) {
      // The lowest layer is open downwards, so parts that the tilt or a bounds offset puts below
      // the bottom still get liquid.
      const float lo = layer == 0 ? -std::numeric_limits<float>::max() : bottom + slot_height * layer;
      if (lo >= surface) break;
      // The layer that reaches the surface ends there. With bottom 0, height 4, 4 slots and fill
      // 0.6 the surface is at 2.4: layers 0 and 1 are full, and layer 2 runs from 2 to 2.4 with
      // its lit band from 2.26.
      const bool top = layer == slots - 1 || bottom + slot_height * (layer + 1) >= surface;
      const float hi = top ? surface : bottom + slot_height * (layer + 1);
      layers_ = std::max(layers_, layer + 1);
      const float band_lo = top ? std::max(lo, surface - kSurfaceBand * height) : hi;
      Add(triangle, lo, band_lo, layer, false);
      if (!top) continue;
      Add(triangle, band_lo, hi, layer, true);
      break;
    }
  }
}

void WaterGeometry::Add(std::span<const ClipVertex> triangle, float lo, float hi, int layer, bool lit) {
  ClipToKeyRange(triangle, lo, hi, clipped_, scratch_);
  if (clipped_.empty()) return;
  pieces_.push_back(
      {static_cast<std::uint32_t>(vertices_.size()), static_cast<std::uint32_t>(clipped_.size()), layer, lit});
  vertices_.insert(vertices_.end(), clipped_.begin(), clipped_.end());
}

// The span points into the shared array, so it holds only until Update cuts again.
std::span<const ClipVertex> WaterGeometry::PolygonOf(const Piece& piece) const {
  return std::span<const ClipVertex>(vertices_).subspan(piece.first, piece.count);
}

}  // namespace puzzle

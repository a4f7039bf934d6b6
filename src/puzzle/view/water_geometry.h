#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/shader_cache.h"
#include "engine/runtime/math.h"
#include "engine/runtime/matrix.h"
#include "puzzle/view/liquid_clip.h"

namespace puzzle {

// A bottle's liquid cut into layers: for every triangle of the mesh, the
// part of each layer between two level cuts (taken in world height), and
// the lit band under the surface. Kept between frames and cut again only
// when something it depends on changes, into the same buffers.
class WaterGeometry final : public engine::ShaderCache {
 public:
  static constexpr int kMaxLayers = 64;

  // Everything the cuts depend on.
  struct Key {
    engine::Matrix4x4 local_to_world;
    engine::Vector4 fill;    // x fill amount, y wobble strength
    engine::Vector4 bounds;  // x, y world heights of the liquid's bottom and top
    float slots = 1;         // layer slots
    engine::Vector4 vertex;  // x skew in degrees, y extrusion
    // The surface's tilt at full wobble strength at this moment.
    float sway_tilt = 0;
    const engine::Mesh* mesh = nullptr;
    std::uint64_t mesh_revision = 0;
    bool operator==(const Key&) const = default;
  };

  // One convex piece of one layer.
  struct Piece {
    std::uint32_t first = 0;
    std::uint32_t count = 0;
    int layer = 0;
    bool lit = false;  // the band under the surface
  };

  // Cuts the mesh again when `key` differs from the last one.
  void Update(const Key& key);

  [[nodiscard]] const std::vector<Piece>& pieces() const { return pieces_; }
  [[nodiscard]] std::span<const ClipVertex> PolygonOf(const Piece& piece) const;
  // Layers with liquid in them.
  [[nodiscard]] int layers() const { return layers_; }

 private:
  void Add(std::span<const ClipVertex> triangle, float lo, float hi, int layer, bool lit);

  std::optional<Key> key_;
  std::vector<ClipVertex> vertices_;
  std::vector<Piece> pieces_;
  int layers_ = 0;
  std::vector<ClipVertex> clipped_;
  std::vector<ClipVertex> scratch_;
};

}  // namespace puzzle

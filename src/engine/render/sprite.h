#pragma once

#include <memory>

#include "engine/render/bounds.h"
#include "engine/render/mesh.h"
#include "engine/runtime/math.h"

namespace engine {

class Texture2D;

// A rectangle of a texture (in texels, from the bottom left) shown at
// `pixels_per_unit` texels per world unit around a pivot (0..1 of the rect).
// A border (texels kept unstretched at the left, bottom, right and top, as
// x, y, z, w) lets a sliced image stretch only the middle.
class Sprite {
 public:
  // Throws std::invalid_argument for a rect outside the texture, a
  // non-positive pixels-per-unit or a border wider or taller than the rect.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
                                        float pixels_per_unit = 100.0f, Vector4 border = {});
  // The whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, float pixels_per_unit = 100.0f,
                                        Vector4 border = {});

  [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  [[nodiscard]] Rect rect() const { return rect_; }
  [[nodiscard]] Vector2 pivot() const { return pivot_; }
  [[nodiscard]] float pixelsPerUnit() const { return pixels_per_unit_; }
  [[nodiscard]] Vector4 border() const { return border_; }
  // Local bounds in world units, around the pivot.
  [[nodiscard]] Bounds bounds() const { return mesh_.bounds(); }
  // The rect as a quad: four vertices around the pivot with their UVs.
  [[nodiscard]] const Mesh& mesh() const { return mesh_; }

  Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot, float pixels_per_unit, Vector4 border = {});

 private:
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 pivot_;
  float pixels_per_unit_;
  Vector4 border_;
  Mesh mesh_;
};

}  // namespace engine

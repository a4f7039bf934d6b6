/*
 * Draws a sprite's own quad or, in sliced mode, a mesh of up to nine quads cached until the sprite
 * or size changes. Bounds and drawing pick the mesh by the same test, and both apply flips outside
 * the mesh, so flipping needs no rebuild.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/sprite_slices.h"
#include "engine/render/texture_2d.h"
#include "engine/runtime/transform.h"

namespace engine {
namespace {

// The drawing rect of a size around a sprite's pivot, in local units.
Rect AroundPivot(const Sprite& sprite, Vector2 size) {
  return {-sprite.pivot().x * size.x, -sprite.pivot().y * size.y, size.x, size.y};
}

}  // namespace

Vector2 SpriteRenderer::size() const {
  if (draw_mode_ == DrawMode::Sliced) return size_;
  return sprite_ ? sprite_->bounds().size().xy() : Vector2{};
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  Bounds b = draw_mode_ == DrawMode::Sliced ? SlicedMesh().bounds() : sprite_->bounds();
  // Mirroring about the pivot, the local origin, moves only the centre: a centre at x = 1 goes to
  // -1 and the extents stay.
  if (flip_x_) b.center.x = -b.center.x;
  if (flip_y_) b.center.y = -b.center.y;
  return b;
}

const Mesh& SpriteRenderer::SlicedMesh() const {
  if (!sliced_dirty_) return sliced_;
  // Cleared before the sprite test, so a missing sprite caches an empty mesh until set_sprite
  // marks it dirty again.
  sliced_dirty_ = false;
  sliced_.Clear();
  if (!sprite_) return sliced_;
  const auto [xs, ys, us, vs] = SliceSprite(*sprite_, AroundPivot(*sprite_, size_), SpriteUvRect(*sprite_));
  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<std::uint32_t> triangles;
  for (std::size_t row = 0; row < 3; ++row)
    for (std::size_t column = 0; column < 3; ++column) {
      // Slices without area are skipped; a borderless sprite yields just the middle quad.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      const auto first = static_cast<std::uint32_t>(vertices.size());
      // Corners run counter-clockwise from the bottom left, the order the two triangles below rely
      // on.
      for (const auto& [x, y] : {std::pair{column, row}, {column + 1, row}, {column + 1, row + 1}, {column, row + 1}}) {
        vertices.push_back({xs[x], ys[y], 0});
        uv.push_back({us[x], vs[y]});
      }
      triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  sliced_.set_vertices(std::move(vertices));
  sliced_.set_uv(std::move(uv));
  sliced_.set_triangles(std::move(triangles));
  return sliced_;
}

void SpriteRenderer::Render(RenderContext& context) const {
  if (!sprite_) return;
  Matrix4x4 local_to_world = transform().localToWorldMatrix();
  // Multiplied on the right, the mirror acts in local space before the object's own transform.
  if (flip_x_ || flip_y_)
    local_to_world = local_to_world * Matrix4x4::Scale({flip_x_ ? -1.0f : 1.0f, flip_y_ ? -1.0f : 1.0f, 1});
  const Mesh& mesh = draw_mode_ == DrawMode::Sliced ? SlicedMesh() : sprite_->mesh();
  DrawMesh(context, mesh, color_, local_to_world, sprite_->texture().get());
}

}  // namespace engine

#include "engine/render/sprite_renderer.h"

#include "engine/render/texture_2d.h"
#include "engine/runtime/transform.h"

namespace engine {

Vector2 SpriteRenderer::size() const { return sprite_ ? sprite_->bounds().size().xy() : Vector2{}; }

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  Bounds b = sprite_->bounds();
  if (flip_x_) b.center.x = -b.center.x;
  if (flip_y_) b.center.y = -b.center.y;
  return b;
}

void SpriteRenderer::Render(RenderContext& context) const {
  if (!sprite_) return;
  Matrix4x4 local_to_world = transform().localToWorldMatrix();
  if (flip_x_ || flip_y_)
    local_to_world = local_to_world * Matrix4x4::Scale({flip_x_ ? -1.0f : 1.0f, flip_y_ ? -1.0f : 1.0f, 1});
  DrawMesh(context, sprite_->mesh(), color_, local_to_world, sprite_->texture().get());
}

}  // namespace engine

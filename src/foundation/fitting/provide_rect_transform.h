#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/ui/collider_2d.h"

namespace foundation {

// Keeps the box collider of its object the size of the object's layout
// rectangle, every frame.
class ProvideRectTransformToBoxCollider : public engine::ComponentBase<ProvideRectTransformToBoxCollider> {
 public:
  engine::ObjectRef<engine::BoxCollider2D> boxCollider2D;

  void Update() override;

 protected:
  void OnEnable() override;
};

// Keeps the drawing size of the sprite renderer of its object the size of
// the object's layout rectangle, every frame.
class ProvideRectTransformToSprite : public engine::ComponentBase<ProvideRectTransformToSprite> {
 public:
  engine::ObjectRef<engine::SpriteRenderer> spriteRenderer;

  void Update() override;

 protected:
  void OnEnable() override;
};

}  // namespace foundation

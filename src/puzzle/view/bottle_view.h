#pragma once

#include "engine/render/bounds.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"

namespace puzzle {

// The glass of a bottle, its selection glow and the points its animations
// turn, scale and aim about.
class BottleView : public engine::ComponentBase<BottleView> {
 public:
  static constexpr float kSelectFadeDuration = 0.3f;

  engine::ObjectRef<engine::SpriteRenderer> bottleSpriteRenderer;
  engine::ObjectRef<engine::SpriteRenderer> selectSpriteRenderer;
  engine::ObjectRef<engine::Transform> leftLiquidPivot;
  engine::ObjectRef<engine::Transform> rightLiquidPivot;
  engine::ObjectRef<engine::Transform> bottonScalePivot;
  engine::ObjectRef<engine::Transform> neckPivot;

  // Glow alpha 1 or 0, faded over 0.3 s when animated.
  void SetSelectState(bool select, bool animate);
  [[nodiscard]] engine::Bounds Bounds() const;

  [[nodiscard]] engine::Transform& LeftLiquidPivot() const { return *leftLiquidPivot; }
  [[nodiscard]] engine::Transform& RightLiquidPivot() const { return *rightLiquidPivot; }
  [[nodiscard]] engine::Transform& BottonScalePivot() const { return *bottonScalePivot; }
  [[nodiscard]] engine::Transform& NeckPivot() const { return *neckPivot; }
};

}  // namespace puzzle

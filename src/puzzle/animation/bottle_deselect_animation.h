/*
 * Holds the settings and resting position of the landing. The position is read in Start or
 * replaced by SetStartPosition, and both Play and Stop return the bottle to it. The Use flags
 * persist between plays, so a caller sets them before each Play that depends on them.
 */
#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/ease.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/bottle_select_animation.h"
#include "puzzle/animation/bottle_water_shake_animation.h"
#include "puzzle/view/layer_handler.h"
#include "puzzle/view/pivot_handler.h"

namespace puzzle {

// The bottle settles back into its slot and its outline fades out.
class BottleDeselectAnimation : public engine::ComponentBase<BottleDeselectAnimation, AnimationHandler> {
 public:
  // Must equal BottleSelectAnimation::ID, or neither animation could kill the other's tweens.
  static constexpr const char* ID = "Selection";

  engine::ObjectRef<LayerHandler> layerHandler;
  engine::ObjectRef<PivotHandler> pivotHandler;
  float moveDuration = 0.2f;
  engine::tween::Ease moveEase = engine::tween::Ease::OutQuad;
  bool useMovement = true;
  engine::ObjectRef<engine::SpriteRenderer> selectionOutlineSpriteRenderer;
  SelectionFadeSettings fade;
  engine::ObjectRef<BottleWaterShakeAnimation> waterShakeAnimation;
  bool useLayer = true;

  BottleDeselectAnimation& SetStartPosition(engine::Vector3 position) {
    start_position_ = position;
    return *this;
  }
  // With false, Play goes straight to the layer step; the pour needs this because it moves the
  // bottle itself.
  BottleDeselectAnimation& SetUseMovement(bool use) {
    useMovement = use;
    return *this;
  }
  // With false the bottle keeps its layer, as the shuffle wants.
  BottleDeselectAnimation& SetUseLayer(bool use) {
    useLayer = use;
    return *this;
  }
  [[nodiscard]] engine::Vector3 startPosition() const { return start_position_; }

  // Cancelling the token stops the landing where it stands and keeps the
  // layer.
  engine::Task<> Play(engine::CancellationToken token) override;
  void Stop() override { transform().set_localPosition(start_position_); }
  // Local space, and taken as the slot, so the bottle must be at rest here.
  void Start() override { start_position_ = transform().localPosition(); }

 private:
  engine::Task<> Outline(engine::CancellationToken token);

  engine::Vector3 start_position_;
};

}  // namespace puzzle

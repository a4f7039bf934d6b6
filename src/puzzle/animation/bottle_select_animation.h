#pragma once

#include <optional>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/object_ref.h"
#include "engine/tween/ease.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/bottle_water_shake_animation.h"
#include "puzzle/view/layer_handler.h"
#include "puzzle/view/pivot_handler.h"

namespace puzzle {

// Settings shared by the selection outline steps of select and deselect.
struct SelectionFadeSettings {
  float fadeDuration = 0.2f;
  engine::tween::Ease fadeEase = engine::tween::Ease::OutQuad;
  float fadeDelay = 0;
  float waterShakeDelay = 0;
};

// A tapped bottle lifts, comes to the front and its outline fades in, then
// pulses.
class BottleSelectAnimation : public engine::ComponentBase<BottleSelectAnimation, AnimationHandler> {
 public:
  static constexpr const char* ID = "Selection";

  engine::ObjectRef<LayerHandler> layerHandler;
  engine::ObjectRef<PivotHandler> pivotHandler;
  float moveDuration = 0.2f;
  engine::tween::Ease moveEase = engine::tween::Ease::OutQuad;
  float moveDistanceY = 0.5f;
  engine::ObjectRef<engine::SpriteRenderer> selectionOutlineSpriteRenderer;
  SelectionFadeSettings fade;
  float fadeLoopDuration = 0.6f;
  engine::tween::Ease fadeLoopEase = engine::tween::Ease::InOutSine;
  engine::ObjectRef<BottleWaterShakeAnimation> waterShakeAnimation;
  bool useMovement = true;

  BottleSelectAnimation& SetUseMovement(bool use) {
    useMovement = use;
    return *this;
  }
  [[nodiscard]] const std::optional<engine::Vector3>& startPosition() const { return start_position_; }

  // Cancelling the token stops the lift where it stands.
  engine::Task<> Play(engine::CancellationToken token) override;
  // Back at the resting position, if one is known.
  void Stop() override;

 private:
  engine::Task<> Outline();

  std::optional<engine::Vector3> start_position_;
};

// Waits, then wobbles the liquid: the first step of select and deselect.
engine::Task<> ShakeAfter(engine::ObjectRef<BottleWaterShakeAnimation> shake, float delay,
                          engine::CancellationToken token);

}  // namespace puzzle

/*
 * Lifts a tapped bottle and lights its outline. Play raises the layer, launches the wobble and
 * outline as separate tasks, and awaits only the lift. The resting position is remembered from the
 * first Play and serves later lifts and Stop.
 */
#include "puzzle/animation/bottle_select_animation.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_completion.h"
#include "engine/tween/tween_manager.h"
#include "puzzle/view/sprite_alpha.h"

namespace puzzle {

// The reference is a by-value parameter, so it lives in the coroutine through the delay and is
// tested only afterwards, when the shake component may be gone.
engine::Task<> ShakeAfter(engine::ObjectRef<BottleWaterShakeAnimation> shake, float delay,
                          engine::CancellationToken token) {
  co_await engine::Delay(delay, token);
  if (shake) co_await shake->Play(token);
}

engine::Task<> BottleSelectAnimation::Play(engine::CancellationToken token) {
  if (layerHandler) layerHandler->SetLayer(LayerHandler::kSelectionLayer, true);
  // An empty token lets the wobble run on when the lift is cancelled.
  ShakeAfter(waterShakeAnimation, fade.waterShakeDelay, {}).Forget();
  Outline().Forget();
  // Stored once, so selecting a half-landed bottle does not lift it further: resting at y 0 and
  // caught at 0.3, it still goes to 0.5, not 0.8.
  if (!start_position_) start_position_ = transform().localPosition();
  engine::tween::Kill(&transform(), ID);
  if (pivotHandler) pivotHandler->ResetPivot();
  if (!useMovement) co_return;
  const engine::Vector3 lifted = *start_position_ + engine::Vector3{0, moveDistanceY, 0};
  co_await engine::tween::AwaitCompletion(
      engine::tween::LocalMove(transform(), lifted, moveDuration).SetEase(moveEase).SetLink(gameObject()).SetId(ID),
      token);
}

engine::Task<> BottleSelectAnimation::Outline() {
  engine::SpriteRenderer* outline = selectionOutlineSpriteRenderer.get();
  if (outline == nullptr) co_return;
  outline->gameObject().SetActive(true);
  const engine::ObjectRef<BottleSelectAnimation> self(this);
  // Ends a deselect's fade-out or an earlier pulse, which would otherwise go on changing the same
  // alpha.
  engine::tween::Kill(outline, ID);
  auto fade_in = DoFade(*outline, 1, fade.fadeDuration)
                     .SetEase(fade.fadeEase)
                     .SetDelay(fade.fadeDelay)
                     .SetLink(gameObject())
                     .SetId(ID);
  co_await engine::tween::AwaitCompletion(fade_in);
  // A fade-in killed by a deselect must not start the pulse behind it.
  outline = self ? selectionOutlineSpriteRenderer.get() : nullptr;
  if (outline == nullptr || !fade_in.IsComplete()) co_return;
  // Runs until the next select or deselect kills this outline's tweens.
  DoFade(*outline, 0, fadeLoopDuration)
      .SetEase(fadeLoopEase)
      .SetLoops(-1, engine::tween::LoopType::Yoyo)
      .SetLink(gameObject())
      .SetId(ID);
}

void BottleSelectAnimation::Stop() {
  if (start_position_) transform().set_localPosition(*start_position_);
}

}  // namespace puzzle

/*
 * Lands a lifted bottle. Play starts the delayed liquid wobble and the outline fade without
 * awaiting them, then awaits only the move back to the start position before it lowers the layer.
 * Tweens carry ID and are killed by target and ID, which lets select and deselect interrupt each
 * other.
 */
#include "puzzle/animation/bottle_deselect_animation.h"

#include "engine/runtime/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_completion.h"
#include "engine/tween/tween_manager.h"
#include "puzzle/view/sprite_alpha.h"

namespace puzzle {

engine::Task<> BottleDeselectAnimation::Play(engine::CancellationToken token) {
  const engine::ObjectRef<BottleDeselectAnimation> self(this);
  ShakeAfter(waterShakeAnimation, fade.waterShakeDelay, token).Forget();
  Outline(token).Forget();
  // Select tags its lift with the same text, so a lift still running ends here instead of
  // competing with the landing for the position.
  engine::tween::Kill(&transform(), ID);
  if (pivotHandler) pivotHandler->ResetPivot();
  if (useMovement)
    co_await engine::tween::AwaitCompletion(engine::tween::LocalMove(transform(), start_position_, moveDuration)
                                                .SetEase(moveEase)
                                                .SetLink(gameObject())
                                                .SetId(ID),
                                            token);
  // Comes after the move so that the bottle stays in front while it travels. The component may be
  // destroyed during the wait, hence the check of self before any member is read.
  if (self && useLayer && layerHandler) layerHandler->SetLayer(LayerHandler::kBottleLayer, false);
}

engine::Task<> BottleDeselectAnimation::Outline(engine::CancellationToken token) {
  engine::SpriteRenderer* outline = selectionOutlineSpriteRenderer.get();
  if (outline == nullptr) co_return;
  const engine::ObjectRef<BottleDeselectAnimation> self(this);
  engine::tween::Kill(outline, ID);
  auto fade_out = DoFade(*outline, 0, fade.fadeDuration)
                      .SetEase(fade.fadeEase)
                      .SetDelay(fade.fadeDelay)
                      .SetLink(gameObject())
                      .SetId(ID);
  co_await engine::tween::AwaitCompletion(fade_out, token);
  // A fade-out killed by the next select leaves the outline to it.
  if (fade_out.IsComplete() && self && selectionOutlineSpriteRenderer)
    selectionOutlineSpriteRenderer->gameObject().SetActive(false);
}

}  // namespace puzzle

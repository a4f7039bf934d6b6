/*
 * Fades sprites by rewriting the alpha of their colour, at once or through a tween that calls
 * SetAlpha.
 */
#include "puzzle/view/sprite_alpha.h"

#include "engine/tween/value_tween.h"

namespace puzzle {

void SetAlpha(engine::SpriteRenderer& renderer, float alpha) { renderer.set_color(renderer.color().WithAlpha(alpha)); }

engine::tween::Tween DoFade(engine::SpriteRenderer& renderer, float alpha, float duration) {
  // The lambdas hold a bare pointer, which does not keep the renderer alive.
  engine::SpriteRenderer* target = &renderer;
  return engine::tween::To([target] { return target->color().a; }, [target](float a) { SetAlpha(*target, a); }, alpha,
                           duration)
      .SetTarget(target);
}

}  // namespace puzzle

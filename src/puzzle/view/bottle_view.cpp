/*
 * Switches or fades a bottle's selection glow and reports the bounds of its glass sprite.
 */
#include "puzzle/view/bottle_view.h"

#include "engine/runtime/game_object.h"
#include "puzzle/view/sprite_alpha.h"

namespace puzzle {

void BottleView::SetSelectState(bool select, bool animate) {
  if (!selectSpriteRenderer) return;
  const float alpha = select ? 1.0f : 0.0f;
  if (animate)
    DoFade(*selectSpriteRenderer, alpha, kSelectFadeDuration).SetLink(selectSpriteRenderer->gameObject());
  else
    SetAlpha(*selectSpriteRenderer, alpha);
}

engine::Bounds BottleView::Bounds() const {
  // Without a glass renderer the caller gets a default-constructed Bounds.
  return bottleSpriteRenderer ? bottleSpriteRenderer->bounds() : engine::Bounds{};
}

}  // namespace puzzle

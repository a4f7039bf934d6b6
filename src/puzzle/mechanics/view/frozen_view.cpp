/*
 * Tints every sprite of the frozen counter with one colour, skipping empty references.
 */
#include "puzzle/mechanics/view/frozen_view.h"

namespace puzzle {

void FrozenView::SetCounterColor(engine::Color color) {
  for (const auto& renderer : colorCounterSpriteRenderer)
    if (renderer) renderer->set_color(color);
}

}  // namespace puzzle

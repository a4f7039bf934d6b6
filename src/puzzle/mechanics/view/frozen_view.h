#pragma once

#include <vector>

#include "engine/render/sprite_renderer.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/mechanics/view/counter_cover_view.h"

namespace puzzle {

// The frozen bottle's cover: the count of bottles of its colour still
// needed, on sprites tinted with that colour.
class FrozenView : public engine::ComponentBase<FrozenView, CounterCoverView> {
 public:
  std::vector<engine::ObjectRef<engine::SpriteRenderer>> colorCounterSpriteRenderer;

  void Initialize(int amount, engine::Color color) {
    SetCounterColor(color);
    Activate(amount);
  }
  void SetCounterColor(engine::Color color);
};

}  // namespace puzzle

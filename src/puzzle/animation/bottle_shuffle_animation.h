#pragma once

#include "engine/animation/timeline_player.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/animation/bottle_deselect_animation.h"
#include "puzzle/view/layer_handler.h"

namespace puzzle {

// What a bottle does while the shuffle power-up is armed, performed and
// called off. None of its waits can be cancelled.
class BottleShuffleAnimation : public engine::ComponentBase<BottleShuffleAnimation> {
 public:
  engine::ObjectRef<BottleDeselectAnimation> deselectAnimation;
  engine::ObjectRef<puzzle::LayerHandler> layerHandler;
  engine::ObjectRef<engine::TimelinePlayer> playableDirector;
  // Whether the bottle was selected when the shuffle was armed; consumed by
  // Pending.
  bool isSelected = false;

  BottleShuffleAnimation& SetIsSelected(bool selected) {
    isSelected = selected;
    return *this;
  }
  // Armed: a selected bottle settles back but stays in front.
  engine::Task<> Pending();
  // Performed: the timeline from its start, then back to the board's layer.
  engine::Task<> Shuffle();
  // Called off: back to the board's layer.
  engine::Task<> Discard();

 private:
  engine::Task<> ReturnToBottleLayer();
};

}  // namespace puzzle

/*
 * Moves a bottle between the front and board layers around a shuffle. Pending raises it, and
 * Shuffle or Discard lowers it again after the same fixed wait, whatever the timeline's length.
 */
#include "puzzle/animation/bottle_shuffle_animation.h"

#include "engine/async/awaitables.h"

namespace puzzle {
namespace {

constexpr double kPendingDelay = 0.1;
constexpr double kSettleDelay = 0.3;

}  // namespace

engine::Task<> BottleShuffleAnimation::Pending() {
  if (isSelected) {
    // The layer step is switched off because the deselect would otherwise finish by putting the
    // bottle back on the board layer.
    if (deselectAnimation) deselectAnimation->SetUseMovement(true).SetUseLayer(false).Play({}).Forget();
    isSelected = false;
  }
  if (layerHandler) layerHandler->SetLayer(LayerHandler::kSelectionLayer, true);
  co_await engine::Delay(kPendingDelay);
}

engine::Task<> BottleShuffleAnimation::Shuffle() {
  if (playableDirector) {
    playableDirector->Stop();
    playableDirector->Play();
  }
  co_await ReturnToBottleLayer();
}

engine::Task<> BottleShuffleAnimation::Discard() { co_await ReturnToBottleLayer(); }

engine::Task<> BottleShuffleAnimation::ReturnToBottleLayer() {
  const engine::ObjectRef<BottleShuffleAnimation> self(this);
  co_await engine::Delay(kSettleDelay);
  if (self && self->layerHandler) self->layerHandler->SetLayer(LayerHandler::kBottleLayer, false);
}

}  // namespace puzzle

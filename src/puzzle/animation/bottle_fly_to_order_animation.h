#pragma once

#include "engine/runtime/math.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/bottle_fly_to_order_animation_config.h"
#include "puzzle/view/bottle_view.h"
#include "puzzle/view/layer_handler.h"

namespace puzzle {

// A completed bottle flies along an arc to just above its order and sinks
// into the order's slot, ending on the "Orders" layer.
class BottleFlyToOrderAnimation : public engine::ComponentBase<BottleFlyToOrderAnimation, AnimationHandler> {
 public:
  // The flying object is this component's own; these give its glass bounds
  // and its layers.
  engine::ObjectRef<puzzle::BottleView> bottleView;
  engine::ObjectRef<puzzle::LayerHandler> layerHandler;
  BottleFlyToOrderAnimationConfig config;

  // World position of the order's bottle origin.
  BottleFlyToOrderAnimation& SetOrderPosition(engine::Vector3 worldPosition) {
    worldPosition_ = worldPosition;
    return *this;
  }
  // The bottle is left in its last pose; the caller removes it.
  engine::Task<> Play(engine::CancellationToken token) override;
  void Stop() override {}

 private:
  engine::Vector3 worldPosition_;
};

}  // namespace puzzle

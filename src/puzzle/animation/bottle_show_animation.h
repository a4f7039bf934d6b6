#pragma once

#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/tween_config.h"
#include "puzzle/view/bottle_view.h"
#include "puzzle/view/pivot_handler.h"

namespace puzzle {

// A bottle drops into the level from above with a squash and stretch
// about its bottom.
class BottleShowAnimation : public engine::ComponentBase<BottleShowAnimation, AnimationHandler> {
 public:
  engine::ObjectRef<PivotHandler> pivotHandler;
  engine::ObjectRef<BottleView> bottleView;
  // The picture that falls and grows.
  engine::ObjectRef<engine::Transform> root;
  Vector3TweenConfig showScale;
  TweenConfig move;
  Vector3TweenConfig inScale;
  Vector3TweenConfig outScale;

  engine::Task<> Play(engine::CancellationToken token) override;
  void Stop() override {}
};

}  // namespace puzzle

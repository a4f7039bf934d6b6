/*
 * Brings a bottle into view in two stages: the root grows from nothing while raised, then it falls
 * as the outer transform squashes and stretches. The pivot is set at the bottom first and reset
 * after the sequence.
 */
#include "puzzle/animation/bottle_show_animation.h"

#include "engine/runtime/game_object.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/tween_completion.h"

namespace puzzle {

engine::Task<> BottleShowAnimation::Play(engine::CancellationToken token) {
  namespace tw = engine::tween;
  const engine::ObjectRef<BottleShowAnimation> self(this);
  gameObject().SetActive(true);
  if (pivotHandler && bottleView && bottleView->bottonScalePivot)
    pivotHandler->SetPivot(bottleView->BottonScalePivot());
  if (!root) co_return;
  // Height and zero scale are set before the sequence exists, so growth starts from nothing.
  root->set_localPosition({0, 5, 0});
  root->set_localScale({0, 0, 0});
  // The last three tweens share this insertion time: with a growth of 0.3 s they are placed at
  // 0.3, side by side.
  const float after_growth = showScale.Duration;
  auto sequence = tw::Sequence::Create().SetLink(gameObject());
  sequence.Insert(0, showScale.Apply(tw::Scale(*root, showScale.Target, showScale.Duration)))
      .Insert(after_growth, inScale.Apply(tw::Scale(transform(), inScale.Target, inScale.Duration)))
      .Insert(after_growth, move.Apply(tw::LocalMove(*root, {0, 0, 0}, move.Duration)))
      .Insert(after_growth, outScale.Apply(tw::Scale(transform(), outScale.Target, outScale.Duration)));
  co_await tw::AwaitCompletion(sequence, token);
  if (self && pivotHandler) pivotHandler->ResetPivot();
}

}  // namespace puzzle

/*
 * Runs the liquid's wobble as one tween sequence tagged with ID on the water view, so a later Play
 * or Stop can find and kill it.
 */
#include "puzzle/animation/bottle_water_shake_animation.h"

#include "engine/runtime/game_object.h"
#include "engine/tween/tween_completion.h"
#include "engine/tween/tween_manager.h"

namespace puzzle {

engine::Task<> BottleWaterShakeAnimation::Play(engine::CancellationToken) {
  WaterView* water = waterView.get();
  if (water == nullptr) co_return;
  engine::tween::Kill(water, ID);
  auto sequence = engine::tween::Sequence::Create().SetLink(gameObject()).SetTarget(water).SetId(ID);
  sequence.Append(config.InShake.Apply(water->DoAnimateValue(1, config.InShake.Duration)));
  // A set delay of 0.5 with an InShake.Delay of 0.2 leaves a hold of 0.3; a remainder of zero or
  // less adds no interval.
  const float hold = delay_between_in_out_ - config.InShake.Delay;
  if (hold > 0) sequence.AppendInterval(hold);
  sequence.Append(config.OutShake.Apply(water->DoAnimateValue(0, config.OutShake.Duration)));
  delay_between_in_out_ = 0;
  co_await engine::tween::AwaitCompletion(sequence);
}

void BottleWaterShakeAnimation::Stop() {
  if (waterView) engine::tween::Kill(waterView.get(), ID);
}

}  // namespace puzzle

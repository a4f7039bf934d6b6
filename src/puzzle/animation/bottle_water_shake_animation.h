#pragma once

#include "engine/runtime/object_ref.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/bottle_animation_configs.h"
#include "puzzle/view/water_view.h"

namespace puzzle {

// The liquid's wobble: its animate value rises to 1, holds, settles to 0.
class BottleWaterShakeAnimation : public engine::ComponentBase<BottleWaterShakeAnimation, AnimationHandler> {
 public:
  static constexpr const char* ID = "WaterViewShake";

  engine::ObjectRef<WaterView> waterView;
  BottleWaterShakeAnimationConfig config;

  // The hold between the halves, for the next play only.
  BottleWaterShakeAnimation& SetDelayBetweenInOut(float seconds) {
    delay_between_in_out_ = seconds;
    return *this;
  }
  [[nodiscard]] float delayBetweenInOut() const { return delay_between_in_out_; }

  // A new wobble replaces one still running; the token is not used.
  engine::Task<> Play(engine::CancellationToken token) override;
  // Kills the running wobble without completing it.
  void Stop() override;

 private:
  float delay_between_in_out_ = 0;
};

}  // namespace puzzle

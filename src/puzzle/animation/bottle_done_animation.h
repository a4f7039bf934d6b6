#pragma once

#include <functional>

#include "engine/animation/particle_system.h"
#include "engine/animation/timeline_player.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/transform.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/bottle_animation_configs.h"
#include "puzzle/view/colors_plate_config.h"
#include "puzzle/view/pivot_handler.h"

namespace puzzle {

// A completed bottle's celebration: its timeline (motion, glow, bubbles,
// haptic signals) and the completion sound.
class BottleDoneAnimation : public engine::ComponentBase<BottleDoneAnimation, AnimationHandler> {
 public:
  engine::ObjectRef<PivotHandler> pivotHandler;
  engine::ObjectRef<engine::Transform> pivotTransform;
  engine::ObjectRef<engine::TimelinePlayer> playableDirector;
  BottleDoneAnimationConfig config;
  engine::ObjectRef<engine::ParticleSystem> vfxGlow;
  engine::ObjectRef<engine::ParticleSystem> vfxBubbles;

  BottleDoneAnimation& SetVfx(const VfxBottleCompleteGlowConfig& vfx);
  // Played once, SfxDelay seconds into the next celebration.
  BottleDoneAnimation& SetSfxCallback(std::function<void()> callback) {
    sfx_callback_ = std::move(callback);
    return *this;
  }

  // Completes after Duration; the sound plays even when the token cancels.
  engine::Task<> Play(engine::CancellationToken token) override;
  // Stops the timeline and resets the pivot.
  void Stop() override;

 private:
  engine::Task<> PlaySound();

  std::function<void()> sfx_callback_;
};

}  // namespace puzzle

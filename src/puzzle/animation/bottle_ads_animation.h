#pragma once

#include <functional>

#include "engine/animation/timeline_player.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/animation/animation_handler.h"

namespace puzzle {

// An ad-locked bottle's unlocking: its timeline and the unlock sound.
class BottleAdsAnimation : public engine::ComponentBase<BottleAdsAnimation, AnimationHandler> {
 public:
  engine::ObjectRef<engine::TimelinePlayer> playableDirector;
  // How long Play lasts, whatever the timeline's own length.
  float duration = 1;

  // Played once, by the next Play.
  BottleAdsAnimation& SetSfxCallback(std::function<void()> callback) {
    sfxCallback_ = std::move(callback);
    return *this;
  }
  // Completes after `duration`; the timeline stops after its own length.
  engine::Task<> Play(engine::CancellationToken token) override;
  void Stop() override;

 private:
  engine::Task<> StopAfterTimeline(engine::CancellationToken token);

  std::function<void()> sfxCallback_;
};

}  // namespace puzzle

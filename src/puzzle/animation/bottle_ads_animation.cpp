/*
 * Starts an unlocking's timeline and sound, then runs two independent waits: one ends Play after
 * the set duration, the other stops the timeline after its own length.
 */
#include "puzzle/animation/bottle_ads_animation.h"

#include <utility>

#include "engine/async/awaitables.h"

namespace puzzle {

engine::Task<> BottleAdsAnimation::Play(engine::CancellationToken token) {
  if (playableDirector) playableDirector->Play();
  // Emptied before the call, so a callback may set its successor.
  if (auto sfx = std::exchange(sfxCallback_, nullptr)) sfx();
  StopAfterTimeline(token).Forget();
  co_await engine::Delay(duration, token);
}

void BottleAdsAnimation::Stop() {
  if (playableDirector) playableDirector->Stop();
}

engine::Task<> BottleAdsAnimation::StopAfterTimeline(engine::CancellationToken token) {
  // Nobody awaits this task, so the component may be gone when the delay ends; the reference is
  // checked first.
  const engine::ObjectRef<BottleAdsAnimation> self(this);
  const double length = playableDirector ? playableDirector->duration() : 0.0;
  co_await engine::Delay(length, token);
  if (self) self->Stop();
}

}  // namespace puzzle

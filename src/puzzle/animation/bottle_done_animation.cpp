/*
 * Plays a completed bottle's timeline and holds for the configured duration, while a separate task
 * without a token waits to fire the sound.
 */
#include "puzzle/animation/bottle_done_animation.h"

#include "engine/async/awaitables.h"

namespace puzzle {

BottleDoneAnimation& BottleDoneAnimation::SetVfx(const VfxBottleCompleteGlowConfig& vfx) {
  if (vfxGlow) vfxGlow->set_startColor(vfx.GlowColor);
  if (vfxBubbles) vfxBubbles->set_startColor(vfx.BubblesColor);
  return *this;
}

engine::Task<> BottleDoneAnimation::PlaySound() {
  const engine::ObjectRef<BottleDoneAnimation> self(this);
  co_await engine::Delay(config.SfxDelay);
  if (!self) co_return;
  // The member is emptied before the call, so one SetSfxCallback gives at most one sound.
  if (auto sfx = std::exchange(sfx_callback_, nullptr)) sfx();
}

engine::Task<> BottleDoneAnimation::Play(engine::CancellationToken token) {
  PlaySound().Forget();
  // Play leaves this pivot set when it ends; Stop is what resets it.
  if (pivotHandler && pivotTransform) pivotHandler->SetPivot(*pivotTransform);
  if (playableDirector) playableDirector->Play();
  co_await engine::Delay(config.Duration, token);
}

void BottleDoneAnimation::Stop() {
  if (playableDirector) playableDirector->Stop();
  if (pivotHandler) pivotHandler->ResetPivot();
}

}  // namespace puzzle

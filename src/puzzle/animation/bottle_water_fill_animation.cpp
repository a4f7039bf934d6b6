/*
 * Drives one bottle's liquid level and its surface particles. Play tweens the level with a
 * matching wobble, while the particle methods are called separately by the pour that feeds this
 * bottle.
 */
#include "puzzle/animation/bottle_water_fill_animation.h"

#include "engine/tween/tween_completion.h"

namespace puzzle {

// The token is ignored, so a fill once started is not cancelled through it. Without a water view
// nothing happens, not even the wobble.
engine::Task<> BottleWaterFillAnimation::Play(engine::CancellationToken) {
  WaterView* water = waterView.get();
  if (water == nullptr) co_return;
  if (useLayers && layerHandler) layerHandler->SetLayer(LayerHandler::kSelectionLayer, true);
  const engine::ObjectRef<BottleWaterFillAnimation> self(this);
  if (waterShakeAnimation) waterShakeAnimation->SetDelayBetweenInOut(duration).Play({}).Forget();
  co_await engine::tween::AwaitCompletion(water->DoFillAmount(fillAmount, duration));
  if (self && useLayers && layerHandler) layerHandler->SetLayer(LayerHandler::kBottleLayer, false);
}

void BottleWaterFillAnimation::SetVFXEmission(bool on) {
  for (engine::ParticleSystem* system : {dropsParticleSystem.get(), ripplesParticleSystem.get()}) {
    if (system == nullptr) continue;
    // Switching off ends emission only; the system itself is not stopped.
    system->set_emissionEnabled(on);
    if (on && !system->isPlaying()) system->Play();
  }
}

void BottleWaterFillAnimation::SetVFXColor(engine::Color color) {
  if (dropsParticleSystem) dropsParticleSystem->set_startColor(color);
}

// The surface point is a snapshot, so it must be refreshed while the level moves.
void BottleWaterFillAnimation::UpdateVFXPosition() {
  if (!waterView || !bottleView || !bottleView->neckPivot) return;
  const engine::Vector3 surface = waterView->GetSurfaceWorldPosition(bottleView->NeckPivot().position());
  for (engine::ParticleSystem* system : {dropsParticleSystem.get(), ripplesParticleSystem.get()})
    if (system != nullptr) system->transform().set_position(surface);
}

}  // namespace puzzle

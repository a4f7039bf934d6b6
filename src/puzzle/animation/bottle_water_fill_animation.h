#pragma once

#include "engine/animation/particle_system.h"
#include "engine/runtime/object_ref.h"
#include "puzzle/animation/animation_handler.h"
#include "puzzle/animation/bottle_water_shake_animation.h"
#include "puzzle/view/bottle_view.h"
#include "puzzle/view/layer_handler.h"
#include "puzzle/view/water_view.h"

namespace puzzle {

// One bottle's liquid level moving to a new fill amount, with the wobble
// and, during a pour into it, the droplets and ripples at its surface.
class BottleWaterFillAnimation : public engine::ComponentBase<BottleWaterFillAnimation, AnimationHandler> {
 public:
  engine::ObjectRef<LayerHandler> layerHandler;
  engine::ObjectRef<BottleView> bottleView;
  engine::ObjectRef<WaterView> waterView;
  engine::ObjectRef<BottleWaterShakeAnimation> waterShakeAnimation;
  engine::ObjectRef<engine::ParticleSystem> ripplesParticleSystem;
  engine::ObjectRef<engine::ParticleSystem> dropsParticleSystem;
  float fillAmount = 0;
  int segmentCount = 0;
  bool useLayers = false;
  // Fill time: a setting until a pour overwrites it.
  float duration = 0.5f;

  BottleWaterFillAnimation& SetFillAmount(float amount, int segments) {
    fillAmount = amount;
    segmentCount = segments;
    return *this;
  }
  BottleWaterFillAnimation& SetDuration(float seconds) {
    duration = seconds;
    return *this;
  }
  BottleWaterFillAnimation& UseLayers(bool use) {
    useLayers = use;
    return *this;
  }

  engine::Task<> Play(engine::CancellationToken token) override;
  void Stop() override {}

  // Droplets first, then ripples; switching on starts a system not playing.
  void SetVFXEmission(bool on);
  // Start colour of the droplets only.
  void SetVFXColor(engine::Color color);
  // Both systems to the liquid surface under the neck.
  void UpdateVFXPosition();
};

}  // namespace puzzle

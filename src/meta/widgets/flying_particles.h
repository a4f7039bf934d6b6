#pragma once

#include <memory>
#include <vector>

#include "engine/animation/particle_system.h"
#include "engine/async/task.h"
#include "engine/runtime/component.h"
#include "engine/runtime/event.h"
#include "engine/tween/animation_curve.h"
#include "engine/ui/graphic.h"

namespace meta::widgets {

// A particle system drawn only by its UI particle renderer, not by cameras.
class UiParticleSystem final : public engine::ComponentBase<UiParticleSystem, engine::ParticleSystem> {
 public:
  [[nodiscard]] bool IsVisibleTo(const engine::Camera&) const override { return false; }
};

// Draws the particles of the system on its object inside the canvas, each
// as a square of its size in canvas units with `texture`, built again each
// frame after the particles moved.
class UiParticleRenderer final : public engine::ComponentBase<UiParticleRenderer, engine::Graphic> {
 public:
  std::shared_ptr<engine::Texture2D> texture;

 protected:
  void LateUpdate() override { SetVerticesDirty(); }
  void PopulateMesh(engine::UIMesh& mesh) const override;
  [[nodiscard]] const engine::Texture2D* mainTexture() const override { return texture.get(); }
};

// Every frame after all updates, steers the listed systems' particles
// toward its position and retires each that comes within the radius,
// raising OnAttracted once per arrival.
class CustomParticleAttractor final : public engine::ComponentBase<CustomParticleAttractor> {
 public:
  enum class Movement { Linear = 0, Sphere = 1 };
  enum class UpdateMode { Normal = 0, UnscaledTime = 1 };

  CustomParticleAttractor() = default;
  CustomParticleAttractor(const CustomParticleAttractor& other);

  std::vector<engine::ParticleSystem*> particleSystems;
  float destinationRadius = 1;
  // The share of a particle's lifetime it flies freely before steering.
  float delayRate = 0;
  // Distance per frame at 60 frames a second.
  float maxSpeed = 1;
  engine::AnimationCurve speedOverTimeCurve = engine::AnimationCurve::Linear(0, 1, 1, 1);
  Movement movement = Movement::Sphere;
  UpdateMode updateMode = UpdateMode::Normal;
  engine::Event<> OnAttracted;

  // One frame's step from `current` toward `target`, `time` seconds into a
  // steering of `duration` seconds.
  [[nodiscard]] engine::Vector3 GetAttractedPosition(engine::Vector3 current, engine::Vector3 target, float duration,
                                                     float time) const;

 protected:
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::vector<engine::Particle> particleBuffer_;
};

// Turns the system's particle list into an event per particle born and
// per particle that died, checked once per frame after all updates.
class ParticleLifetimeEvents final : public engine::ComponentBase<ParticleLifetimeEvents> {
 public:
  ParticleLifetimeEvents() = default;
  ParticleLifetimeEvents(const ParticleLifetimeEvents& other)
      : ComponentBase(other), particlesSystem(other.particlesSystem) {}

  engine::Event<const engine::Particle&> ParticleBorn;
  engine::Event<> ParticleDied;
  engine::ParticleSystem* particlesSystem = nullptr;

 protected:
  void LateUpdate() override;
  void RemapReferences(const engine::CloneMap& map) override { particlesSystem = map(particlesSystem); }

 private:
  std::vector<float> aliveParticlesRemainingTime_;
  float shortestTimeAlive_ = std::numeric_limits<float>::max();
};

// An emitter of reward particles that completes when as many particles as
// it was asked for have reached its attractor, or after the fly-out's
// duration and a grace time, so a particle that never lands cannot hold
// the lobby.
class BaseFlyingParticles : public engine::Component {
 public:
  static constexpr float kArrivalGraceSeconds = 2;

  engine::Event<int> ParticleAttracted;
  engine::Event<const engine::Particle&> ParticleBorn;

  engine::ParticleSystem* uiParticle = nullptr;
  CustomParticleAttractor* attractor = nullptr;
  ParticleLifetimeEvents* particleEvents = nullptr;
  // In canvas units, made screen pixels at each play: the particles fly
  // alike on every screen size.
  float startSpeed = 520;
  float steerSpeed = 30;
  float arrivalRadius = 40;

  engine::Task<> Play(int particleCount, float duration);
  // Places the emitter at a position of the game's world, whose origin is
  // the centre of the screen, in canvas units.
  void SetSource(engine::Vector3 position);
  void SetDestination(engine::Vector3 position);
  [[nodiscard]] int AttractedCount() const { return attractedCount_; }

 protected:
  BaseFlyingParticles() = default;
  BaseFlyingParticles(const BaseFlyingParticles& other)
      : Component(other),
        uiParticle(other.uiParticle),
        attractor(other.attractor),
        particleEvents(other.particleEvents),
        startSpeed(other.startSpeed),
        steerSpeed(other.steerSpeed),
        arrivalRadius(other.arrivalRadius) {}
  virtual void SetUpEmission(int count, float duration) = 0;
  void Start() override;
  void OnDestroy() override { born_.Reset(); }
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  void Place(engine::Transform& moved, engine::Vector3 position) const;
  [[nodiscard]] float PixelsPerCanvasUnit() const;

  int attractedCount_ = 0;
  int particleCount_ = 0;
  engine::Subscription born_;
};

// All particles in quick succession from the first burst's cycles.
class BurstFlyingParticles final : public engine::ComponentBase<BurstFlyingParticles, BaseFlyingParticles> {
 protected:
  void SetUpEmission(int count, float duration) override;
};

// One particle every duration / count seconds.
class TrailFlyingParticles final : public engine::ComponentBase<TrailFlyingParticles, BaseFlyingParticles> {
 protected:
  void SetUpEmission(int count, float duration) override;
};

}  // namespace meta::widgets

/*
 * Flies reward particles from a source to a destination and reports their births and arrivals.
 * Play sets up the emission, restarts the particle system and then waits frame by frame, while the
 * attractor's LateUpdate steers the particles and raises an event for each arrival, which Play
 * counts. Play places nothing itself, so SetSource and SetDestination belong before it. Births are
 * found separately, by comparing the youngest particle's age with that of the frame before.
 */
#include "meta/widgets/flying_particles.h"

#include <algorithm>
#include <cmath>

#include "engine/async/awaitables.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace meta::widgets {
namespace {

using engine::Vector3;

float FrameSeconds(bool unscaled) {
  const auto& time = engine::PlayerLoop::Current().time();
  return static_cast<float>(unscaled ? time.unscaled_delta_time() : time.delta_time());
}

float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
float SquaredLength(Vector3 v) { return Dot(v, v); }

float Age(const engine::Particle& p) { return p.age; }
float Remaining(const engine::Particle& p) { return p.lifetime - p.age; }

// Spherical interpolation of two position vectors: direction by angle,
// length linearly.
Vector3 Slerp(Vector3 a, Vector3 b, float t) {
  const float la = a.Length();
  const float lb = b.Length();
  // A vector of almost no length has no usable direction, so the points are blended in a straight
  // line.
  if (la < 1e-6f || lb < 1e-6f) return a + (b - a) * t;
  const Vector3 da = a / la;
  const Vector3 db = b / lb;
  // Rounding can push the cosine of two unit vectors slightly past 1, where acos returns NaN.
  const float cosine = std::clamp(Dot(da, db), -1.0f, 1.0f);
  const float angle = std::acos(cosine);
  const float length = la + (lb - la) * t;
  // For nearly equal directions the sine below would be close to zero as a divisor; b's direction
  // with the blended length serves instead.
  if (angle < 1e-5f) return b * (length / lb);
  const float s = std::sin(angle);
  const Vector3 direction = da * (std::sin((1 - t) * angle) / s) + db * (std::sin(t * angle) / s);
  return direction * length;
}

}  // namespace

void UiParticleRenderer::PopulateMesh(engine::UIMesh& mesh) const {
  const auto* system = gameObject().GetComponent<engine::ParticleSystem>();
  if (system == nullptr) return;
  const engine::Transform& local = transform();
  for (const engine::Particle& p : system->particles()) {
    // Particle positions are in world space, the mesh in this object's local space. The rect
    // starts at a corner, so half the size is taken off: size 20 at x 100 spans 90 to 110.
    const Vector3 at = local.InverseTransformPoint(p.position);
    mesh.AddRect({at.x - p.size / 2, at.y - p.size / 2, p.size, p.size}, {0, 0, 1, 1}, p.color);
  }
}

// Leaves out OnAttracted and the working buffer, so a copy starts without the listeners of its
// source.
CustomParticleAttractor::CustomParticleAttractor(const CustomParticleAttractor& other)
    : ComponentBase(other),
      particleSystems(other.particleSystems),
      destinationRadius(other.destinationRadius),
      delayRate(other.delayRate),
      maxSpeed(other.maxSpeed),
      speedOverTimeCurve(other.speedOverTimeCurve),
      movement(other.movement),
      updateMode(other.updateMode) {}

void CustomParticleAttractor::RemapReferences(const engine::CloneMap& map) {
  for (auto*& system : particleSystems) system = map(system);
}

Vector3 CustomParticleAttractor::GetAttractedPosition(Vector3 current, Vector3 target, float duration,
                                                      float time) const {
  const float dt = FrameSeconds(updateMode == UpdateMode::UnscaledTime);
  // A steering time of zero or less, as with a delayRate of 1, reads the curve at its end instead
  // of dividing by zero.
  const float t = duration <= 0 ? 1 : std::clamp(time / duration, 0.0f, 1.0f);
  // The factor 60 turns distance per frame into distance per second. With maxSpeed 30 and a curve
  // value of 1, a frame of 1/30 s moves 60 units, as two frames at 60 a second would.
  const float step = dt * (speedOverTimeCurve.Evaluate(t) * maxSpeed * 60);
  if (movement == Movement::Sphere) {
    const float distance = (current - target).Length();
    if (distance <= 0.001f) return target;
    // Slerp treats both points as vectors from the world origin, so the path bends around that
    // origin. The share is the step over the straight distance, capped at 1 so that it stops on
    // the target.
    return Slerp(current, target, std::clamp(step / distance, 0.0f, 1.0f));
  }
  const Vector3 toward = target - current;
  const float squared = SquaredLength(toward);
  // Lands on the target when it lies within one step, which prevents overshooting, and the zero
  // test keeps the division below valid. A negative step moves away from the target, so it must
  // not pass as a reach once squared.
  if (squared == 0 || (step >= 0 && squared <= step * step)) return target;
  return current + toward / std::sqrt(squared) * step;
}

void CustomParticleAttractor::LateUpdate() {
  const float radiusSq = destinationRadius * destinationRadius;
  const Vector3 destination = transform().position();
  for (engine::ParticleSystem* system : particleSystems) {
    if (system == nullptr || !system->gameObject().activeInHierarchy() || system->particleCount() == 0) continue;
    // Steered on a copy, written back whole, as the engine hands them out.
    particleBuffer_.assign(system->particles().begin(), system->particles().end());
    for (engine::Particle& p : particleBuffer_) {
      if (SquaredLength(p.position - destination) < radiusSq) {
        // The particle is not erased here: it keeps just 0.0001 s of life, and the buffer keeps
        // its length for the copy back.
        p.age = p.lifetime - 0.0001f;
        OnAttracted.Raise();
        continue;
      }
      // With a lifetime of 2 s and a delayRate of 0.25, a particle flies freely for 0.5 s and is
      // steered over the remaining 1.5 s.
      const float delay = p.lifetime * delayRate;
      const float age = Age(p);
      if (age > delay) {
        p.position = GetAttractedPosition(p.position, destination, p.lifetime - delay, age - delay);
        // Halved on each steered frame, so the launch speed fades quickly: after three frames an
        // eighth is left.
        p.velocity = p.velocity * 0.5f;
      }
    }
    // Overwrites the system's list from its start, which relies on the list being as long as when
    // it was copied.
    std::ranges::copy(particleBuffer_, system->particles().begin());
  }
}

void ParticleLifetimeEvents::LateUpdate() {
  if (particlesSystem == nullptr) return;
  const float dt = FrameSeconds(false);
  // Runs backwards so that erasing an entry does not skip the next one. The countdowns were
  // started at birth, so deaths are told without looking at the particle list.
  for (auto i = aliveParticlesRemainingTime_.size(); i-- > 0;) {
    aliveParticlesRemainingTime_[i] -= dt;
    if (aliveParticlesRemainingTime_[i] <= 0) {
      aliveParticlesRemainingTime_.erase(aliveParticlesRemainingTime_.begin() + static_cast<std::ptrdiff_t>(i));
      ParticleDied.Raise();
    }
  }
  const auto& alive = particlesSystem->particles();
  // Leaves shortestTimeAlive_ at the last age seen, so a later emission counts as born once its
  // youngest age is below that.
  if (alive.empty()) return;
  float youngest = std::numeric_limits<float>::max();
  for (const engine::Particle& p : alive) youngest = std::min(youngest, Age(p));
  // Particles emitted together may differ in age by rounding, so the tolerance grows with the age.
  // The tiny floor lets two ages of exactly 0 match, which the strict comparison would otherwise
  // refuse.
  const auto near = [youngest](float age) {
    const float scale = std::max(std::abs(age), std::abs(youngest));
    return std::abs(age - youngest) < std::max(1e-6f * scale, 8 * std::numeric_limits<float>::denorm_min());
  };
  // Ages grow from frame to frame, so a drop in the youngest age, say from 0.30 to 0.02, means new
  // particles. The initial maximum makes the first ones count too.
  if (youngest < shortestTimeAlive_) {
    // A copy: a handler may change the system.
    const std::vector<engine::Particle> born(alive.begin(), alive.end());
    for (const engine::Particle& p : born) {
      if (!near(Age(p))) continue;
      aliveParticlesRemainingTime_.push_back(Remaining(p));
      ParticleBorn.Raise(p);
    }
  }
  shortestTimeAlive_ = youngest;
}

void BaseFlyingParticles::Start() {
  if (particleEvents != nullptr)
    born_ = particleEvents->ParticleBorn.Subscribe([this](const engine::Particle& p) { ParticleBorn.Raise(p); });
}

void BaseFlyingParticles::RemapReferences(const engine::CloneMap& map) {
  uiParticle = map(uiParticle);
  attractor = map(attractor);
  particleEvents = map(particleEvents);
}

engine::Task<> BaseFlyingParticles::Play(int particleCount, float duration) {
  particleCount_ = particleCount;
  // The emission is set before the restart below, so the new cycle runs with this count and
  // duration.
  SetUpEmission(particleCount, duration);
  attractedCount_ = 0;
  // Speeds and radius are scaled anew from the canvas-unit fields on each play: an arrivalRadius
  // of 40 at a scale factor of 1.5 becomes 60.
  const float scale = PixelsPerCanvasUnit();
  if (attractor != nullptr) {
    attractor->maxSpeed = steerSpeed * scale;
    attractor->destinationRadius = arrivalRadius * scale;
  }
  if (uiParticle != nullptr) {
    uiParticle->set_startSpeed(startSpeed * scale);
    // A new cycle even when the last one's particles still fly.
    uiParticle->Stop();
    uiParticle->Play();
  }
  // A local, so arrivals are counted just for this play. No await lies between the restart and the
  // subscription, and listeners receive a count that starts at 1.
  engine::Subscription attracted;
  if (attractor != nullptr)
    attracted = attractor->OnAttracted.Subscribe([this] { ParticleAttracted.Raise(++attractedCount_); });
  // The component may be destroyed during an await; self is tested before its members are read
  // again.
  const engine::ObjectRef<BaseFlyingParticles> self(this);
  // A duration of 1 s allows 3 s of waiting. Scaled time is added up, so a stopped game clock does
  // not use up the limit. A count of 0 ends without waiting.
  const double limit = duration + kArrivalGraceSeconds;
  double waited = 0;
  while (self && attractedCount_ < particleCount_ && waited < limit) {
    co_await engine::NextFrame();
    waited += FrameSeconds(false);
  }
  if (self && attractedCount_ < particleCount_)
    engine::Log::Warning("Flying particles: " + std::to_string(particleCount_ - attractedCount_) + " of " +
                         std::to_string(particleCount_) + " never arrived; the fly-out ends on its time-out");
}

void BaseFlyingParticles::Place(engine::Transform& moved, Vector3 position) const {
  auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  Vector3 world = position;
  if (canvas != nullptr && canvas->rectTransform() != nullptr) {
    const engine::Canvas& root = canvas->rootCanvas();
    // The root canvas's transform turns canvas units into world units; without a canvas the
    // position is taken as world space already.
    world = root.transform().TransformPoint(position);
  }
  moved.set_position({world.x, world.y, 0});
}

float BaseFlyingParticles::PixelsPerCanvasUnit() const {
  const auto* canvas = gameObject().GetComponentInParent<engine::Canvas>();
  return canvas != nullptr ? canvas->scaleFactor() : 1.0f;
}

void BaseFlyingParticles::SetSource(Vector3 position) {
  if (uiParticle != nullptr) Place(uiParticle->transform(), position);
}

void BaseFlyingParticles::SetDestination(Vector3 position) {
  // Unlike SetSource, this expects a world position and does no canvas conversion; z is flattened
  // to 0 in both.
  if (attractor != nullptr) attractor->transform().set_position({position.x, position.y, 0});
}

void BurstFlyingParticles::SetUpEmission(int count, float /*duration*/) {
  if (uiParticle == nullptr || uiParticle->bursts().empty()) return;
  engine::ParticleBurst burst = uiParticle->bursts().front();
  // One cycle per particle; the count per cycle and the interval stay as configured on the burst.
  burst.cycleCount = count;
  uiParticle->SetBurst(0, burst);
}

void TrailFlyingParticles::SetUpEmission(int count, float duration) {
  // Besides the missing emitter or burst, this keeps a count of zero from reaching the division
  // below.
  if (uiParticle == nullptr || uiParticle->bursts().empty() || count <= 0) return;
  engine::ParticleBurst burst = uiParticle->bursts().front();
  burst.count = 1;
  burst.cycleCount = count;
  // Spreads the particles over the duration: 5 particles in 1 s leave 0.2 s apart.
  burst.repeatInterval = duration / static_cast<float>(count);
  uiParticle->SetBurst(0, burst);
}

}  // namespace meta::widgets

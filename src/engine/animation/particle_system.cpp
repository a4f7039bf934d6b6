/*
 * Ages, moves and emits particles each step and draws them as one mesh of quads. Simulate keeps a
 * fixed order: existing particles move, the dead are removed, then EmitOver splits the step into
 * time windows that EmitDuring turns into Emit calls. Positions are stored in the simulation
 * space, so emission, bounds and drawing each choose their origin or transform by it.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/mesh.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/transform.h"

namespace engine {

void ParticleSystem::set_duration(float seconds) {
  // The negated test also refuses NaN. A duration of 0 would keep EmitOver's loop from ending when
  // looping.
  if (!(seconds > 0)) throw std::invalid_argument("ParticleSystem: the duration must be above 0");
  duration_ = seconds;
}

void ParticleSystem::Play() {
  // Still true after a single cycle has ended while its particles live, so Play has no effect
  // until they die or Stop is called.
  if (playing_) return;
  playing_ = true;
  emitting_ = true;
  first_step_ = true;
  cycle_time_ = 0;
  rate_carry_ = 0;
}

void ParticleSystem::Stop() {
  playing_ = false;
  emitting_ = false;
}

void ParticleSystem::Emit(int count) {
  // With 990 of 1000 particles alive, Emit(50) adds 10. A limit lowered below the live count
  // leaves no room, and a negative count adds none.
  const int room = std::max(0, max_particles_ - particleCount());
  count = std::min(count, room);
  const bool local = simulation_space_ == ParticleSystemSimulationSpace::Local;
  const Vector3 origin = local ? Vector3{} : transform().position();
  for (int i = 0; i < count; ++i) {
    const float angle = random_.Range(0.0f, 2 * kPi);
    particles_.push_back(Particle{origin, Vector3{std::cos(angle), std::sin(angle), 0} * start_speed_, start_color_,
                                  start_size_, start_lifetime_, 0, start_rotation_});
  }
}

int ParticleSystem::GetParticles(std::span<Particle> out) const {
  const std::size_t count = std::min(out.size(), particles_.size());
  std::copy_n(particles_.begin(), count, out.begin());
  return static_cast<int>(count);
}

void ParticleSystem::Update() { Simulate(PlayerLoop::Current().time().delta_time()); }

void ParticleSystem::Simulate(double delta) {
  const auto dt = static_cast<float>(delta);
  for (Particle& particle : particles_) {
    particle.age += dt;
    particle.position += particle.velocity * dt;
  }
  // Removal before emission frees room under the limit. New particles start at age 0 and first
  // move in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (emitting_) EmitOver(delta);
  // A finished cycle keeps the system playing while its particles live.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

// Walks the step through the cycle, wrapping when looping.
void ParticleSystem::EmitOver(double delta) {
  double from = cycle_time_;
  double to = cycle_time_ + delta;
  for (;;) {
    // Each window stays within one cycle: when looping with a duration of 5, a step of 0.3 from
    // 4.9 gives 4.9 to 5, then 0 to 0.2.
    const double end = std::min(to, static_cast<double>(duration_));
    EmitDuring({from, end, first_step_});
    first_step_ = false;
    if (to < duration_) {
      cycle_time_ = to;
      return;
    }
    if (!loop_) {
      cycle_time_ = duration_;
      emitting_ = false;
      return;
    }
    // The next cycle starts where this one ends: its start belongs to it.
    to -= duration_;
    from = 0;
    first_step_ = true;
  }
}

void ParticleSystem::EmitDuring(const TimeWindow& window) {
  if (!emission_enabled_) return;
  for (const ParticleBurst& burst : bursts_)
    for (int cycle = 0; cycle < burst.cycleCount; ++cycle)
      if (window.Contains(burst.time + cycle * static_cast<double>(burst.repeatInterval))) Emit(burst.count);
  // The carry saves fractions between steps: 10 a second over steps of 0.016 adds 0.16 each, so
  // the seventh reaches 1.12, emits one and keeps 0.12. Particles dropped for lack of room are not
  // owed later.
  rate_carry_ += emission_rate_ * (window.to - window.from);
  const double whole = std::floor(rate_carry_);
  rate_carry_ -= whole;
  Emit(static_cast<int>(whole));
}

Bounds ParticleSystem::localBounds() const {
  if (particles_.empty()) return {};
  const Transform& t = transform();
  const bool local = simulation_space_ == ParticleSystemSimulationSpace::Local;
  const auto toLocal = [&](Vector3 p) { return local ? p : t.InverseTransformPoint(p); };
  // Seeded with a particle rather than the origin, so the box does not stretch to the object.
  Bounds bounds{toLocal(particles_.front().position), {}};
  for (const Particle& particle : particles_) {
    const Vector3 half{particle.size / 2, particle.size / 2, 0};
    bounds.Encapsulate(toLocal(particle.position - half));
    bounds.Encapsulate(toLocal(particle.position + half));
  }
  return bounds;
}

void ParticleSystem::Render(RenderContext& context) const {
  if (particles_.empty()) return;
  mesh_.Rebuild([this](std::vector<Vector3>& vertices, std::vector<Vector2>& uv, std::vector<Color32>& colors,
                       std::vector<std::uint32_t>& triangles) {
    for (const Particle& particle : particles_) {
      const float h = particle.size / 2;
      const Vector3 p = particle.position;
      // Must be read before the corners are added: with 8 vertices already in, this particle's
      // triangles are 8, 9, 10 and 8, 10, 11.
      const auto first = static_cast<std::uint32_t>(vertices.size());
      vertices.insert(
          vertices.end(),
          {{p.x - h, p.y - h, p.z}, {p.x + h, p.y - h, p.z}, {p.x + h, p.y + h, p.z}, {p.x - h, p.y + h, p.z}});
      uv.insert(uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
      colors.insert(colors.end(), 4, Color32::From(particle.color));
      triangles.insert(triangles.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
  });
  const Matrix4x4 toWorld = simulation_space_ == ParticleSystemSimulationSpace::Local ? transform().localToWorldMatrix()
                                                                                      : Matrix4x4::Identity();
  DrawMesh(context, mesh_, Color::White(), toWorld, texture_.get());
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/animation/time_window.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/runtime/math.h"
#include "engine/runtime/random.h"

namespace engine {

class Texture2D;

// One live particle, in the system's simulation space.
struct Particle {
  Vector3 position;
  Vector3 velocity;  // world units per second
  Color color;
  float size = 0;      // edge of its square, world units
  float lifetime = 0;  // seconds it lives
  float age = 0;       // seconds lived
  Vector3 rotation3D;  // degrees about x, y and z

  // Read access in the form UI renderers use.
  [[nodiscard]] float startLifetime() const { return lifetime; }
  [[nodiscard]] float remainingLifetime() const { return lifetime - age; }
  [[nodiscard]] Vector3 GetCurrentSize3D() const { return {size, size, size}; }
  [[nodiscard]] Color32 GetCurrentColor() const { return Color32::From(color); }
};

// Where particles live: the world, or the system's own space (they move
// with the object; positions are reported in its local space).
enum class ParticleSystemSimulationSpace { World, Local };

// A texture split into tiles played in order over each particle's life.
struct TextureSheetAnimation {
  bool enabled = false;
  int numTilesX = 1;
  int numTilesY = 1;
  int cycleCount = 1;
};

// `count` particles emitted at once, `time` seconds into each cycle, and
// again every `repeatInterval` seconds until `cycleCount` bursts are out.
struct ParticleBurst {
  float time = 0;
  int count = 0;
  int cycleCount = 1;
  float repeatInterval = 0.01f;
};

// Emits particles from its object's position while playing, moves them in
// world space on the loop's scaled time (LoopPhase::Update) and draws each
// as a square facing the camera through the material's shader
// ("Sprites/Default" unless set), tinted by its colour, with `texture` (null
// draws plain colour).
//
// A cycle lasts `duration` seconds and repeats when looping. While emission
// is on, a playing system emits `emissionRate` particles a second and its
// bursts at their times in the cycle. A system that does not loop stops
// emitting at the end of its cycle and stops playing once its last particle
// has died. Stop ends emission at once; the particles alive finish their
// lives. Particles take the start settings current when they are emitted.
class ParticleSystem : public ComponentBase<ParticleSystem, Renderer> {
 public:
  [[nodiscard]] float duration() const { return duration_; }
  // Throws std::invalid_argument unless `seconds` > 0.
  void set_duration(float seconds);
  [[nodiscard]] bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }

  [[nodiscard]] float startLifetime() const { return start_lifetime_; }
  void set_startLifetime(float seconds) { start_lifetime_ = seconds; }
  [[nodiscard]] float startSpeed() const { return start_speed_; }
  void set_startSpeed(float speed) { start_speed_ = speed; }
  [[nodiscard]] float startSize() const { return start_size_; }
  void set_startSize(float size) { start_size_ = size; }
  // Degrees about x, y and z.
  [[nodiscard]] Vector3 startRotation3D() const { return start_rotation_; }
  void set_startRotation3D(Vector3 degrees) { start_rotation_ = degrees; }
  [[nodiscard]] Color startColor() const { return start_color_; }
  void set_startColor(Color color) { start_color_ = color; }
  [[nodiscard]] ParticleSystemSimulationSpace simulationSpace() const { return simulation_space_; }
  void set_simulationSpace(ParticleSystemSimulationSpace space) { simulation_space_ = space; }
  // Emission beyond this many live particles is dropped.
  [[nodiscard]] int maxParticles() const { return max_particles_; }
  void set_maxParticles(int count) { max_particles_ = count; }

  [[nodiscard]] bool emissionEnabled() const { return emission_enabled_; }
  void set_emissionEnabled(bool enabled) { emission_enabled_ = enabled; }
  // Particles a second while emitting.
  [[nodiscard]] float emissionRate() const { return emission_rate_; }
  void set_emissionRate(float per_second) { emission_rate_ = per_second; }
  void AddBurst(ParticleBurst burst) { bursts_.push_back(burst); }
  [[nodiscard]] const std::vector<ParticleBurst>& bursts() const { return bursts_; }
  // Throws std::out_of_range for an index without a burst.
  void SetBurst(std::size_t index, ParticleBurst burst) { bursts_.at(index) = burst; }

  [[nodiscard]] const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  void set_texture(std::shared_ptr<Texture2D> texture) { texture_ = std::move(texture); }
  // Directions are drawn from this seed, for repeatable runs.
  void SetRandomSeed(std::uint32_t seed) { random_.Seed(seed); }

  // Starts a new cycle; does nothing while already playing.
  void Play();
  // Ends emission and playing; live particles go on until they die.
  void Stop();
  // Removes every live particle.
  void Clear() { particles_.clear(); }
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  [[nodiscard]] bool isPlaying() const { return playing_; }
  // Inside a cycle of a playing system (whether emission is on or off).
  [[nodiscard]] bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  [[nodiscard]] float time() const { return static_cast<float>(cycle_time_); }
  [[nodiscard]] int particleCount() const { return static_cast<int>(particles_.size()); }
  [[nodiscard]] const std::vector<Particle>& particles() const { return particles_; }
  // For components that steer the live particles; one whose age reaches its
  // lifetime is removed at the next step.
  [[nodiscard]] std::vector<Particle>& particles() { return particles_; }
  // Copies up to `out.size()` live particles into `out`; returns how many.
  int GetParticles(std::span<Particle> out) const;
  [[nodiscard]] TextureSheetAnimation& textureSheetAnimation() { return texture_sheet_; }
  [[nodiscard]] const TextureSheetAnimation& textureSheetAnimation() const { return texture_sheet_; }

  [[nodiscard]] Bounds localBounds() const override;
  void Render(RenderContext& context) const override;

 protected:
  void Update() override;

 private:
  void Simulate(double delta);
  void EmitOver(double delta);
  void EmitDuring(const TimeWindow& window);

  float duration_ = 5;
  bool loop_ = true;
  float start_lifetime_ = 1;
  float start_speed_ = 1;
  float start_size_ = 0.1f;
  Color start_color_ = Color::White();
  Vector3 start_rotation_;
  ParticleSystemSimulationSpace simulation_space_ = ParticleSystemSimulationSpace::World;
  int max_particles_ = 1000;
  bool emission_enabled_ = true;
  float emission_rate_ = 10;
  std::vector<ParticleBurst> bursts_;
  std::shared_ptr<Texture2D> texture_;
  TextureSheetAnimation texture_sheet_;
  RandomSource random_;

  bool playing_ = false;
  bool emitting_ = false;
  bool first_step_ = false;  // the next step owns the cycle's start
  double cycle_time_ = 0;
  double rate_carry_ = 0;  // the fraction of a particle owed by the rate
  std::vector<Particle> particles_;
  // The particles' quads, rebuilt at each draw; kept for its arrays' capacity.
  mutable Mesh mesh_;
};

}  // namespace engine

/*
 * Checks when a ParticleSystem emits, how long its particles live, where they are and how they are
 * drawn. The fixture sets a rate of 0 and a very long lifetime, so particleCount is the number
 * emitted unless a test changes that. Play starts emission, which happens on the frames, while
 * Emit adds particles at once and needs no Play. Scaled loop time drives the ageing.
 */
#include "engine/animation/particle_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/transform.h"

namespace engine {
namespace {

// A power of two, so simulated times add up exactly.
constexpr double kStep = 0.125;

class ParticleSystemTest : public testing::Test {
 protected:
  void SetUp() override {
    system_.SetRandomSeed(7);
    system_.set_emissionRate(0);
    system_.set_startLifetime(100);  // outlives every test unless set
    loop_.StepFrame(0);              // the loop's first frame has no delta anyway
  }

  void Step(int frames = 1) { loop_.StepFrames(frames, kStep); }

  PlayerLoop loop_;
  GameObject* object_ = GameObject::Create("Sparks");
  ParticleSystem& system_ = object_->AddComponent<ParticleSystem>();
};

TEST_F(ParticleSystemTest, BurstParticlesDieAfterTheirLifetimeAndPlayingEnds) {
  system_.set_loop(false);
  system_.set_duration(0.5f);
  system_.set_startLifetime(1.0f);
  system_.AddBurst({0, 12});
  system_.Play();
  EXPECT_TRUE(system_.isPlaying());
  EXPECT_EQ(system_.particleCount(), 0);  // emission happens on the frames

  // This frame emits the burst and does not age it, so the particles reach 1 s only on the ninth
  // frame, eight steps later.
  Step();
  EXPECT_EQ(system_.particleCount(), 12);
  Step(4);  // the cycle of 0.5 s is over: no more emission
  EXPECT_FALSE(system_.isEmitting());
  EXPECT_TRUE(system_.isPlaying());  // its particles still live
  Step(3);                           // aged 0.875 s
  EXPECT_EQ(system_.particleCount(), 12);
  EXPECT_TRUE(system_.isPlaying());
  Step();  // aged 1 s
  EXPECT_EQ(system_.particleCount(), 0);
  EXPECT_FALSE(system_.isPlaying());
}

struct EmissionCase {
  const char* name;
  bool loop;
  float duration;
  float rate;
  // A burst is given as time, count and, if it repeats, cycles and interval: {0, 2, 3, 0.25f}
  // emits 2 at 0, 0.25 and 0.5 s, which makes 4 after 3 frames and 6 after 6.
  std::vector<ParticleBurst> bursts;
  bool emission;
  int max_particles;
  int frames;
  int expected;
};

class ParticleEmission : public ParticleSystemTest, public testing::WithParamInterface<EmissionCase> {};

TEST_P(ParticleEmission, EmitsByRateAndBursts) {
  const EmissionCase& c = GetParam();
  system_.set_loop(c.loop);
  system_.set_duration(c.duration);
  system_.set_emissionRate(c.rate);
  for (const ParticleBurst& burst : c.bursts) system_.AddBurst(burst);
  system_.set_emissionEnabled(c.emission);
  system_.set_maxParticles(c.max_particles);
  system_.Play();
  Step(c.frames);
  EXPECT_EQ(system_.particleCount(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleEmission,
    testing::Values(EmissionCase{"RateOfEightIsOneAFrame", true, 5, 8, {}, true, 1000, 4, 4},
                    EmissionCase{"FractionsOfTheRateCarryOver", true, 5, 3, {}, true, 1000, 8, 3},
                    EmissionCase{"BurstMidCycleOnce", false, 1, 0, {{0.25f, 5}}, true, 1000, 16, 5},
                    EmissionCase{"BurstCyclesRepeatAtTheirInterval", false, 1, 0, {{0, 2, 3, 0.25f}}, true, 1000, 3, 4},
                    EmissionCase{"AllBurstCyclesComeOut", false, 1, 0, {{0, 2, 3, 0.25f}}, true, 1000, 6, 6},
                    EmissionCase{"BurstNotYetReached", false, 1, 0, {{0.5f, 5}}, true, 1000, 3, 0},
                    EmissionCase{"LoopingBurstRepeatsEachCycle", true, 0.5f, 0, {{0, 3}}, true, 1000, 8, 9},
                    EmissionCase{"NonLoopingStopsAtItsDuration", false, 0.5f, 8, {}, true, 1000, 8, 4},
                    EmissionCase{"EmissionOffEmitsNothing", true, 5, 8, {{0, 5}}, false, 1000, 4, 0},
                    EmissionCase{"CappedAtMaxParticles", true, 5, 0, {{0, 20}}, true, 5, 2, 5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ParticleSystemTest, EmissionOffStopsNewParticlesButKeepsPlaying) {
  system_.set_emissionRate(8);
  system_.Play();
  Step(2);
  ASSERT_EQ(system_.particleCount(), 2);
  system_.set_emissionEnabled(false);
  Step(3);
  EXPECT_EQ(system_.particleCount(), 2);
  EXPECT_TRUE(system_.isPlaying());
  // No emission was saved up while it was off: one frame at 8 a second brings one particle, not
  // four.
  system_.set_emissionEnabled(true);
  Step(1);
  EXPECT_EQ(system_.particleCount(), 3);
}

TEST_F(ParticleSystemTest, StartColourAppliesToParticlesEmittedAfterIt) {
  constexpr Color kRed{1, 0, 0, 1};
  constexpr Color kBlue{0, 0, 1, 0.5f};
  system_.set_startColor(kRed);
  // Emitted particles go to the end of particles(), so the index below gives the order of
  // emission.
  system_.Emit(2);
  system_.set_startColor(kBlue);
  system_.Emit(1);
  ASSERT_EQ(system_.particleCount(), 3);
  EXPECT_EQ(system_.particles()[0].color, kRed);
  EXPECT_EQ(system_.particles()[1].color, kRed);
  EXPECT_EQ(system_.particles()[2].color, kBlue);
}

TEST_F(ParticleSystemTest, ParticlesStartAtTheSystemsPositionAndStayInTheWorld) {
  system_.set_startSpeed(2);
  object_->transform().set_position({2, 3, 0});
  system_.Emit(1);
  object_->transform().set_position({-1, 0, 0});
  system_.Emit(1);
  Step();
  ASSERT_EQ(system_.particleCount(), 2);
  const auto distance = [](Vector3 a, Vector3 b) { return (a - b).Length(); };
  // The direction is left open, so only the distance is checked: speed 2 for one step of 0.125 s
  // is 0.25. The first particle is measured from the old position, as moving the object does not
  // carry it along.
  EXPECT_NEAR(distance(system_.particles()[0].position, {2, 3, 0}), 2 * kStep, 1e-5);
  EXPECT_NEAR(distance(system_.particles()[1].position, {-1, 0, 0}), 2 * kStep, 1e-5);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAtOnceAndLetsParticlesLive) {
  system_.set_emissionRate(8);
  // Two steps long. The particle is emitted on the first frame and is gone after the third,
  // although the system was stopped in between: ageing goes on after Stop.
  system_.set_startLifetime(0.25f);
  system_.Play();
  Step();
  system_.Stop();
  EXPECT_FALSE(system_.isPlaying());
  EXPECT_FALSE(system_.isEmitting());
  Step();
  EXPECT_EQ(system_.particleCount(), 1);  // the one emitted before, none new
  Step();
  EXPECT_EQ(system_.particleCount(), 0);

  system_.Play();  // a new cycle
  Step();
  EXPECT_TRUE(system_.isPlaying());
  EXPECT_EQ(system_.particleCount(), 1);
}

TEST_F(ParticleSystemTest, ScaledTimeDrivesTheSimulation) {
  system_.set_startLifetime(0.25f);
  system_.Emit(1);
  loop_.time().set_time_scale(0);
  // At scale 0 even 10 frames add no age; the two steps after it make up the whole 0.25 s.
  Step(10);
  EXPECT_EQ(system_.particleCount(), 1);
  loop_.time().set_time_scale(1);
  Step(2);
  EXPECT_EQ(system_.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DurationMustBePositive) {
  EXPECT_THROW(system_.set_duration(0), std::invalid_argument);
  EXPECT_THROW(system_.set_duration(-1), std::invalid_argument);
  // A refused value leaves the duration as it was, here the 5 it has when nothing sets it.
  EXPECT_FLOAT_EQ(system_.duration(), 5);
}

TEST_F(ParticleSystemTest, BoundsHoldEveryParticle) {
  system_.set_startSpeed(0);
  system_.set_startSize(1);
  object_->transform().set_position({1, 1, 0});
  system_.Emit(1);
  // Local bounds are relative to the system, while world bounds follow its position: a size of 1
  // around {1, 1, 0} covers 0.5 to 1.5 on x and y, so x = 1.4 is in and 1.6 is out.
  const Bounds local = system_.localBounds();
  EXPECT_EQ(local.center, (Vector3{0, 0, 0}));
  EXPECT_EQ(local.extents, (Vector3{0.5f, 0.5f, 0}));
  EXPECT_TRUE(system_.bounds().Contains({1.4f, 0.6f, 0}));
  EXPECT_FALSE(system_.bounds().Contains({1.6f, 1, 0}));
}

// Particles go through the renderer's sprite shader onto the frame.
TEST(ParticleSystemDrawing, LiveParticlesAreDrawnInTheirColour) {
  PlayerLoop loop;
  auto backend = SoftwareRenderBackend::Create(100, 100);
  ASSERT_NE(backend, nullptr);
  RenderSystem& render = loop.Service<RenderSystem>();
  // Must match the backend, as pixel() below uses the camera's screen points as indices into the
  // backend's image.
  render.set_screen_size(backend->size());
  render.set_backend(backend.get());
  GameObject* camera_object = GameObject::Create("Camera");
  camera_object->transform().set_position({0, 0, -10});
  Camera& camera = camera_object->AddComponent<Camera>();
  camera.set_orthographicSize(5);  // 10 pixels a unit
  camera.set_backgroundColor(Color::Black());

  GameObject* object = GameObject::Create("Glow");
  object->transform().set_position({2, 1, 0});
  auto& system = object->AddComponent<ParticleSystem>();
  system.set_startSpeed(0);
  // Size 2 around {2, 1, 0} covers x from 1 to 3 and y from 0 to 2. The point {2.8, 0.2} near a
  // corner must be filled too, and x = 3.5 lies outside.
  system.set_startSize(2);
  system.set_startLifetime(0.5f);
  system.set_startColor({1, 0, 0, 1});
  system.Emit(1);

  const auto pixel = [&](Vector3 world) {
    const Vector3 p = camera.WorldToScreenPoint(world);
    return backend->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
  };
  // As the loop's first frame it adds no age, so the two later frames of 0.25 s are what use up
  // the lifetime of 0.5 s.
  loop.StepFrame(0.25);
  EXPECT_EQ(pixel({2, 1, 0}), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel({2.8f, 0.2f, 0}), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(pixel({3.5f, 1, 0}), (Color32{0, 0, 0, 255}));
  EXPECT_EQ(pixel({0, 0, 0}), (Color32{0, 0, 0, 255}));

  loop.StepFrames(2, 0.25);  // dead: the frame is clear again
  ASSERT_EQ(system.particleCount(), 0);
  EXPECT_EQ(pixel({2, 1, 0}), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine

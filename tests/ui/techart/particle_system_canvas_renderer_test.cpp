/*
 * Drives a particle system by hand and checks the quads its canvas renderer builds from it. Most
 * tests go through Live, which emits, ages the particles and fills a vertex helper that is then
 * read corner by corner. The mesh has four vertices per slot up to the system's maximum, not per
 * living particle. The last test instead reads the draw list that a real canvas produces.
 */
#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_test_objects.h"
#include "ui/techart/particle_system_canvas_renderer.h"

namespace CalMorren::UI {
namespace {

using engine::Vector2;
using engine::Vector3;

class ParticleCanvasTest : public ::testing::Test {
 protected:
  ParticleCanvasTest() {
    loop_.Service<engine::World>();
    engine::RectTransform& rect = engine::MakeRect("Particles");
    system_ = &rect.gameObject().AddComponent<engine::ParticleSystem>();
    // With no speed and no automatic emission, particles stay at the origin and exist only when a
    // test emits them. Size 10 puts the corners at plus and minus 5, and a lifetime of 1 makes
    // seconds lived equal the fraction of life.
    system_->set_startSpeed(0);
    system_->set_startSize(10);
    system_->set_startLifetime(1);
    system_->set_emissionRate(0);
    system_->set_maxParticles(3);
    renderer_ = &rect.gameObject().AddComponent<ParticleSystemCanvasRenderer>();
  }

  // Plays, emits and lets `seconds` of life pass, then rebuilds the mesh.
  void Live(int count, double seconds) {
    system_->Play();
    system_->Emit(count);
    // The small tolerance stops accumulated rounding from adding a step: 0.2 seconds must give
    // four steps of 0.05, not five. The zero-length step that follows runs a frame without ageing
    // the particles.
    for (double t = 0; t < seconds - 1e-9; t += 0.05) loop_.StepFrame(0.05);
    loop_.StepFrame(0);
    renderer_->OnPopulateMesh(vh_);
  }
  // The checked at() makes a missing vertex throw instead of reading past the end.
  [[nodiscard]] engine::UIVertexData Vertex(int i) const { return vh_.vertices().at(static_cast<std::size_t>(i)); }

  engine::PlayerLoop loop_;
  engine::ParticleSystem* system_ = nullptr;
  ParticleSystemCanvasRenderer* renderer_ = nullptr;
  engine::VertexHelper vh_;
};

TEST_F(ParticleCanvasTest, OneQuadPerSlotWithDeadSlotsCollapsedAndTinted) {
  renderer_->set_color({1, 0.5f, 1, 1});
  system_->set_startColor({0.5f, 1, 1, 1});
  Live(1, 0.2);
  EXPECT_EQ(renderer_->numParticlesAlive(), 1);
  // Three slots give 3 x 4 vertices and 3 x 6 indices, although only one particle is alive.
  ASSERT_EQ(vh_.currentVertCount(), 12);
  EXPECT_EQ(vh_.currentIndexCount(), 18);
  // The live quad: corners in order top left, top right, bottom right, bottom left.
  const Vector2 expected[4] = {{-5, 5}, {5, 5}, {5, -5}, {-5, -5}};
  for (int c = 0; c < 4; ++c) {
    EXPECT_NEAR(Vertex(c).position.x, expected[c].x, 1e-4);
    EXPECT_NEAR(Vertex(c).position.y, expected[c].y, 1e-4);
  }
  // The two colours multiply per channel: (1, 0.5, 1) times (0.5, 1, 1) gives (0.5, 0.5, 1).
  EXPECT_EQ(Vertex(0).color, engine::Color32::From({0.5f, 0.5f, 1, 1}));
  EXPECT_EQ(Vertex(0).uv0, (engine::Vector4{0, 1, 0, 0}));
  EXPECT_EQ(Vertex(2).uv0, (engine::Vector4{1, 0, 0, 0}));
  // Dead slots: a point at the origin in the graphic's colour.
  for (int v = 4; v < 12; ++v) {
    EXPECT_EQ(Vertex(v).position, Vector3{});
    EXPECT_EQ(Vertex(v).color, engine::Color32::From({1, 0.5f, 1, 1}));
  }
}

TEST_F(ParticleCanvasTest, TextureSheetFrameFollowsTheParticlesLife) {
  auto& sheet = system_->textureSheetAnimation();
  sheet.enabled = true;
  sheet.numTilesX = 2;
  sheet.numTilesY = 2;
  sheet.cycleCount = 1;
  // A 2 x 2 sheet has four frames, and 0.6 of one cycle lands at 2.4, which is frame 2.
  Live(1, 0.6);
  // Frame 2: column 0, row 1 from the top: u 0 to 0.5, v 0 to 0.5.
  EXPECT_EQ(Vertex(0).uv0, (engine::Vector4{0, 0.5f, 0, 0}));
  EXPECT_EQ(Vertex(1).uv0, (engine::Vector4{0.5f, 0.5f, 0, 0}));
  EXPECT_EQ(Vertex(2).uv0, (engine::Vector4{0.5f, 0, 0, 0}));
  EXPECT_EQ(Vertex(3).uv0, (engine::Vector4{0, 0, 0, 0}));
}

TEST_F(ParticleCanvasTest, RotationTurnsTheQuadAboutItsCentre) {
  system_->set_startRotation3D({0, 0, 90});
  // Positive angles turn counterclockwise, so 90 degrees takes (x, y) to (-y, x) and (-5, 5) to
  // (-5, -5).
  Live(1, 0.1);
  // The top-left corner turns to the bottom left.
  EXPECT_NEAR(Vertex(0).position.x, -5, 1e-4);
  EXPECT_NEAR(Vertex(0).position.y, -5, 1e-4);
}

TEST_F(ParticleCanvasTest, AStoppedSystemDrawsNothing) {
  Live(2, 0.1);
  EXPECT_EQ(vh_.currentVertCount(), 12);
  system_->Stop();
  loop_.StepFrame(0);
  // The same helper still holds 12 vertices here, so the zero below also shows that populating
  // clears the old mesh.
  renderer_->OnPopulateMesh(vh_);
  EXPECT_EQ(vh_.currentVertCount(), 0);
}

TEST_F(ParticleCanvasTest, RaisingTheMaximumGrowsTheArrayAndRebuildsTheMesh) {
  Live(3, 0.1);
  EXPECT_EQ(vh_.currentVertCount(), 12);
  system_->set_maxParticles(5);
  system_->Emit(2);
  loop_.StepFrame(0);
  EXPECT_EQ(renderer_->numParticlesAlive(), 5);
  renderer_->OnPopulateMesh(vh_);
  EXPECT_EQ(vh_.currentVertCount(), 20);
  // Vertex 16 is the first corner of the fifth quad; a collapsed slot would give 0 instead of -5.
  EXPECT_NEAR(Vertex(16).position.x, -5, 1e-4);  // the fifth particle is drawn
}

TEST_F(ParticleCanvasTest, ACanvasDrawsTheParticlesWhereTheyAreEachFrame) {
  loop_.Service<engine::RenderSystem>().set_screen_size({100, 100});
  renderer_->gameObject().AddComponent<engine::Canvas>();
  system_->set_startSpeed(40);
  // One slot means the draw list holds exactly one quad, whose four corners average to the
  // particle's centre.
  system_->set_maxParticles(1);
  Live(1, 0.1);
  std::vector<Vector2> centres;
  for (int frame = 0; frame < 3; ++frame) {
    // At speed 40 each frame carries the particle 2 units, and its total age of 0.25 seconds stays
    // well inside its lifetime.
    loop_.StepFrame(0.05);
    const engine::DrawList& drawn = loop_.Service<engine::RenderSystem>().BuildFrame();
    ASSERT_EQ(drawn.vertices().size(), 4u);
    Vector2 centre;
    for (const engine::DrawVertex& v : drawn.vertices()) centre = centre + v.position * 0.25f;
    // The overlay canvas puts the particles' origin at the screen's centre.
    const Vector3 particle = system_->particles().at(0).position;
    EXPECT_NEAR(centre.x, 50 + particle.x, 1e-3);
    EXPECT_NEAR(centre.y, 50 + particle.y, 1e-3);
    centres.push_back(centre);
  }
  EXPECT_NE(centres.front(), centres.back());
}

}  // namespace
}  // namespace CalMorren::UI

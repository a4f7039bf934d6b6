/*
 * Steps a player loop by hand with chosen frame lengths and checks the frame rates and memory
 * figures that a GraphManager reports. The fixture owns the loop and puts the component on a game
 * object, and Frames feeds it a run of equal frames. The parameterised cases read the rates after
 * their runs, while one further test switches the frame-rate module between states.
 */
#include "platform/framerategraph/graph_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace platform::framerategraph {
namespace {

class GraphManagerTest : public ::testing::Test {
 protected:
  GraphManagerTest() { loop_.Service<engine::World>(); }
  void Frames(int count, double seconds) { loop_.StepFrames(count, seconds); }

  // Declared before graph_, so the loop already exists when the game object is created.
  engine::PlayerLoop loop_;
  GraphManager& graph_ = engine::GameObject::Create("Graph")->AddComponent<GraphManager>();
};

struct RateCase {
  const char* name;
  std::vector<std::pair<int, double>> runs;  // frames of a length, in order
  float current, average;
};

class FrameRates : public GraphManagerTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(FrameRates, CurrentIsTheLastFrameAndAverageTheRecentOnes) {
  for (const auto& [frames, seconds] : GetParam().runs) Frames(frames, seconds);
  EXPECT_NEAR(graph_.CurrentFPS(), GetParam().current, 0.01f);
  EXPECT_NEAR(graph_.AverageFPS(), GetParam().average, 0.01f);
}

constexpr int kRing = static_cast<int>(GraphManager::kAverageFrames);

// The average is the mean of the frames' own rates, not frames over time. HalfSlow gives (10 * 60
// + 10 * 30) / 20 = 45, where 20 frames in 0.5 s would give 40.
INSTANTIATE_TEST_SUITE_P(Runs, FrameRates,
                         ::testing::Values(RateCase{"Steady", {{30, 1.0 / 60}}, 60, 60},
                                           RateCase{"HalfSlow", {{10, 1.0 / 60}, {10, 1.0 / 30}}, 30, 45},
                                           // Only the last frames count: the slow start has left the average.
                                           RateCase{"OldFramesDropOut", {{kRing, 1.0 / 20}, {kRing, 1.0 / 50}}, 50, 50},
                                           RateCase{"ZeroLengthFramesAreSkipped", {{5, 1.0 / 40}, {3, 0.0}}, 40, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GraphManagerTest, AnOffModuleKeepsItsLastReadings) {
  Frames(5, 1.0 / 60);
  ASSERT_GT(graph_.ReservedRam(), 0);
  ASSERT_GT(graph_.AllocatedRam(), 0);
  EXPECT_EQ(graph_.MonoRam(), 0);
  // Off stops the measuring, so five frames at 20 a second leave the reading at 60.
  graph_.fpsModuleState = ModuleState::Off;
  Frames(5, 1.0 / 20);
  EXPECT_NEAR(graph_.CurrentFPS(), 60, 0.01f);
  graph_.fpsModuleState = ModuleState::Background;
  Frames(1, 1.0 / 20);
  EXPECT_NEAR(graph_.CurrentFPS(), 20, 0.01f) << "a background module still measures";
}

}  // namespace
}  // namespace platform::framerategraph

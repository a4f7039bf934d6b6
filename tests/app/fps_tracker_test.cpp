/*
 * Drives the frame rate overlay and the FPS record by stepping frames of known length, then reads
 * the record through static calls. That record outlives each fixture, so the constructor resets it
 * before a test body runs. Measuring governs only which frames are added to the lists; the
 * overlay's own readings and running average go on regardless.
 */
#include "app/fps_tracker.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace app {
namespace {

using platform::framerategraph::GraphManager;
using platform::framerategraph::ModuleState;

class FPSTrackerTest : public ::testing::Test {
 protected:
  FPSTrackerTest() {
    loop_.Service<engine::World>();
    // The record is the process's: each case starts from a finished one.
    FPSTracker::StartMeasure();
    // The start empties both lists and the end stops the recording, so a test begins with nothing
    // recorded and nothing being measured.
    FPSTracker::EndMeasure();
  }
  void Frames(int count, double seconds = 1.0 / 60) { loop_.StepFrames(count, seconds); }
  [[nodiscard]] GraphManager& Graph() const { return *graph_->GetComponent<GraphManager>(); }
  [[nodiscard]] std::vector<ModuleState> States() const {
    return {Graph().fpsModuleState, Graph().ramModuleState, Graph().audioModuleState, Graph().advancedModuleState};
  }

  engine::PlayerLoop loop_;
  engine::GameObject* graph_ = CreateFrameRateGraph();
};

const std::vector<ModuleState> kDrawn(4, ModuleState::Full);
const std::vector<ModuleState> kBackground(4, ModuleState::Background);

TEST_F(FPSTrackerTest, PutsTheOverlayInTheBackgroundOneFrameAfterStart) {
  // The first frame still leaves all four modules drawn; the change comes with the second.
  Frames(1);
  EXPECT_EQ(States(), kDrawn);
  Frames(1);
  EXPECT_EQ(States(), kBackground);
}

TEST_F(FPSTrackerTest, LeavesADisabledOverlayAlone) {
  Graph().set_enabled(false);
  Frames(3);
  EXPECT_EQ(States(), kDrawn);
}

TEST_F(FPSTrackerTest, RecordsEachFrameOnlyWhileMeasuring) {
  Frames(4);
  EXPECT_TRUE(FPSTracker::GetCurrentFPSList().empty()) << "frames before a start add nothing";
  const auto before = FPSTracker::Clock::now();
  FPSTracker::StartMeasure();
  EXPECT_GE(FPSTracker::GetStartMeasureTime(), before);
  Frames(3, 1.0 / 60);
  Frames(2, 1.0 / 30);
  FPSTracker::EndMeasure();
  EXPECT_GE(FPSTracker::GetEndMeasureTime(), FPSTracker::GetStartMeasureTime());
  Frames(4);
  const std::vector<float>& current = FPSTracker::GetCurrentFPSList();
  const std::vector<float>& average = FPSTracker::GetAverageFPSList();
  ASSERT_EQ(current.size(), 5u);
  ASSERT_EQ(average.size(), 5u);
  EXPECT_NEAR(current[0], 60, 0.01f);
  EXPECT_NEAR(current[4], 30, 0.01f);
  // Seven frames at 60 and two at 30 in the overlay's average by then.
  EXPECT_NEAR(average[2], 60, 0.01f);
  // That is (420 + 60) / 9, about 53.3. The seven include the four frames stepped before
  // StartMeasure, so a start clears the lists but not the overlay's average.
  EXPECT_NEAR(average[4], (7 * 60 + 2 * 30) / 9.0f, 0.01f);
  EXPECT_NEAR(FPSTracker::GetCurrentFPS(), 60, 0.01f) << "readings go on after the end";
  EXPECT_GT(FPSTracker::GetReservedRam(), 0);
}

TEST_F(FPSTrackerTest, EndWithoutStartRecordsNothingButSetsTheEndTime) {
  const auto before = FPSTracker::Clock::now();
  // The fixture has already ended its own measurement, so this is an end with no start before it.
  // It must still move the end time forward.
  FPSTracker::EndMeasure();
  Frames(3);
  EXPECT_TRUE(FPSTracker::GetCurrentFPSList().empty());
  EXPECT_TRUE(FPSTracker::GetAverageFPSList().empty());
  EXPECT_GE(FPSTracker::GetEndMeasureTime(), before);
}

TEST_F(FPSTrackerTest, ASecondStartDiscardsTheFirstMeasurement) {
  FPSTracker::StartMeasure();
  Frames(6);
  FPSTracker::StartMeasure();
  Frames(2);
  // Only the two frames after the second start count; a list that was continued would hold eight.
  EXPECT_EQ(FPSTracker::GetCurrentFPSList().size(), 2u);
  EXPECT_EQ(FPSTracker::GetAverageFPSList().size(), 2u);
}

}  // namespace
}  // namespace app

#include <gtest/gtest.h>

#include "ads/api/placements.h"
#include "ads/debug/debug_fixture.h"
#include "support/software_capture.h"

namespace ads {
namespace {

using engine::Color32;

// The testers' screens at half the reference size (540 x 960), pixels from
// the top left.
class AdsCaptureTest : public ::testing::Test, protected testing::DebugScreenFixture {
 protected:
  [[nodiscard]] Color32 At(int x, int y) const { return capture_.At(x, 959 - y); }
  static bool Light(Color32 c) { return c.r > 225 && c.g > 225 && c.b > 225; }
  static bool Blue(Color32 c) { return c.b > c.r + 80 && c.b > c.g + 40; }
  static bool Green(Color32 c) { return c.g > c.r + 60 && c.g > c.b + 30; }
  static bool Violet(Color32 c) { return c.b > c.g + 30 && c.r > c.g && c.r < 140; }

  test_support::SoftwareCapture capture_{loop, 540, 960};
};

TEST_F(AdsCaptureTest, TheDebugScreenShowsItsInformationUnitsSwitchesAndButtons) {
  ASSERT_TRUE(capture_.Ready());
  engine::PlayerPrefs::SetInt(FakeAdProvider::kEnabledPrefsKey, 1);
  Start();
  Open();
  Step(1);
  capture_.Save("ads_debug_screen.png");
  EXPECT_TRUE(Light(At(270, 60)));    // the panel behind the title
  EXPECT_TRUE(Blue(At(270, 345)));    // the first interstitial unit's button
  EXPECT_TRUE(Green(At(470, 672)));   // the fake-ads switch, on
  EXPECT_FALSE(Green(At(470, 638)));  // the debug-logs switch, off
}

TEST_F(AdsCaptureTest, AFakeRewardedVideoNamesItselfAndItsPlacement) {
  ASSERT_TRUE(capture_.Ready());
  engine::PlayerPrefs::SetInt(FakeAdProvider::kEnabledPrefsKey, 1);
  Start();
  ASSERT_TRUE(manager.ShowRewardedVideo(Placements::RewardedLives).WasShown);
  Step(kFrame * 2);
  capture_.Save("fake_rewarded_video.png");
  EXPECT_TRUE(Violet(At(20, 480)));  // the gradient at the edge
  EXPECT_TRUE(Light(At(270, 330)));  // the card
  EXPECT_TRUE(Blue(At(120, 765)));   // the close-without-reward button
}

}  // namespace
}  // namespace ads

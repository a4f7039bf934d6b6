/*
 * Checks how the screen manager notices changes, measures the screen in inches, enables
 * auto-rotation and reports safe-area offsets. Tests pose a simulated screen and then either step
 * frames, so that the manager polls by itself, or call its update method directly. The moment of
 * subscribing matters, because the manager raises its event once when it starts.
 */
#include "ui/techart/screen_manager.h"

#include <gtest/gtest.h>

#include "techart_fixture.h"

namespace CalMorren::TechArt {
namespace {

using testing::TechArtFixture;

class ScreenManagerTest : public TechArtFixture {
 protected:
  // Counts only what is raised after this call. With a manager from MakeManager the start
  // notification has already passed, so the count begins at zero.
  int Count(ScreenManager& manager) {
    changed_ = manager.ScreenChanged.Subscribe([this] { ++changes_; });
    return changes_;
  }
  int changes_ = 0;
  engine::Subscription changed_;
};

TEST_F(ScreenManagerTest, RaisesAtStartThenOncePerWatchedChange) {
  // The manager is built by hand because MakeManager steps a frame before returning, and the start
  // notification would be gone before Count subscribes.
  engine::RectTransform& root = engine::MakeRect("Canvas");
  root.gameObject().AddComponent<engine::Canvas>();
  ScreenManager& manager = root.gameObject().AddComponent<ScreenManager>(kvr_);
  Count(manager);
  loop_.StepFrame(kFrame);
  EXPECT_EQ(changes_, 1);  // at start
  loop_.StepFrames(40, kFrame);
  EXPECT_EQ(changes_, 1);  // nothing changed

  // A rotation: the canvas size and the orientation change together.
  Pose(1920, 1080, 420);
  screen().set_orientation(engine::ScreenOrientation::LandscapeLeft);
  // The change need not be seen on the very next frame, only within 18 frames, or 0.3 seconds.
  // Size and orientation together must raise one event, not two.
  loop_.StepFrames(18, kFrame);
  EXPECT_EQ(changes_, 2);
  loop_.StepFrames(36, kFrame);
  EXPECT_EQ(changes_, 2);
}

TEST_F(ScreenManagerTest, UnknownOrientationIsNoChangeButDensityIs) {
  ScreenManager& manager = MakeManager();
  Count(manager);
  screen().set_orientation(engine::ScreenOrientation::Unknown);
  manager.UpdateOrientationAndResolution();
  EXPECT_EQ(changes_, 0);
  // Returning to Portrait also raises nothing, which shows that Unknown did not overwrite the
  // remembered orientation.
  screen().set_orientation(engine::ScreenOrientation::Portrait);  // the starting value
  manager.UpdateOrientationAndResolution();
  EXPECT_EQ(changes_, 0);
  screen().set_dpi(440);
  manager.UpdateOrientationAndResolution();
  EXPECT_EQ(changes_, 1);
  manager.UpdateOrientationAndResolution();
  EXPECT_EQ(changes_, 1);
}

// Thresholds are in inches. The diagonal decides wide, and the current width decides the big
// banner: 1668 / 264 is 6.3 inches in portrait, while the turned screen's 2388 / 264 is 9.05, just
// over its threshold of 9.
struct WideCase {
  int width, height;
  float dpi;
  float diagonalThreshold, bannerThreshold;
  bool wide, bigBanner;
};
class ScreenClassificationTest : public TechArtFixture, public ::testing::WithParamInterface<WideCase> {};

TEST_P(ScreenClassificationTest, MeasuresInInches) {
  const WideCase& c = GetParam();
  Pose(c.width, c.height, c.dpi);
  ScreenManager& manager = MakeManager();
  manager.minWidescreenDiagonalInInches = c.diagonalThreshold;
  manager.minScreenWidthForBigBannerInInches = c.bannerThreshold;
  EXPECT_EQ(manager.IsWideScreen(), c.wide);
  EXPECT_EQ(manager.IsWideForBigBanner(), c.bigBanner);
  EXPECT_EQ(manager.IsPortraitOrientation(), c.width < c.height);
  EXPECT_EQ(manager.IsLandscapeOrientation(), c.width >= c.height);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScreenClassificationTest,
                         ::testing::Values(WideCase{1668, 2388, 264, 7, 6, true, true},  // 11.0 in, 6.3 in wide
                                           WideCase{1668, 2388, 264, 12, 7, false, false},
                                           WideCase{1668, 2388, 264, 1000, 1000, false, false},
                                           WideCase{2388, 1668, 264, 7, 9, true, true},
                                           // an unknown density counts as 160, not as infinitely wide
                                           WideCase{1080, 1920, 0, 1000, 1000, false, false}));

TEST_F(ScreenManagerTest, DefaultSettingsNeverForceAutoRotation) {
  // This is the tablet-sized screen that rotates in the next test, where the diagonal threshold is
  // lowered to 7.
  Pose(1668, 2388, 264);
  MakeManager();
  loop_.StepFrames(3, kFrame);
  EXPECT_EQ(screen().orientation(), engine::ScreenOrientation::Unknown);
}

TEST_F(ScreenManagerTest, WideScreensAutoRotateUpsideDownOnlyWithoutANotch) {
  // The pass without a notch runs first, so the second pass has to turn the upside-down flag from
  // true to false. The notch is 2388 - 2300 = 88 pixels at the top.
  for (const bool notch : {false, true}) {
    Pose(1668, 2388, 264);
    if (notch)
      screen().set_safeArea({0, 0, 1668, 2300});
    else
      screen().ResetSafeArea();
    ScreenManager& manager = MakeManager();
    manager.minWidescreenDiagonalInInches = 7;
    manager.EnableAutoRotation();
    EXPECT_EQ(screen().orientation(), engine::ScreenOrientation::AutoRotation);
    EXPECT_EQ(screen().autorotateToPortraitUpsideDown, !notch);
  }
}

TEST_F(ScreenManagerTest, SafeAreaKeepsItsLastValidValues) {
  Pose(1080, 2340, 420);
  screen().set_safeArea({0, 60, 1080, 2180});
  ScreenManager& manager = MakeManager();
  EXPECT_TRUE(manager.HasTopSafeArea());
  // The top offset is what remains above the area: 2340 - 60 - 2180 = 100.
  EXPECT_FLOAT_EQ(manager.GetTopSafeAreaOffset(), 100);
  EXPECT_TRUE(manager.HasBottomSafeArea());
  EXPECT_FLOAT_EQ(manager.GetBottomSafeAreaOffset(), 60);
  screen().set_safeArea({0, 0, 0, 0});  // not yet valid
  // Taken literally, the empty rectangle would make the whole 2340 pixel height an inset, so the
  // last valid area is kept.
  EXPECT_FLOAT_EQ(manager.GetTopSafeAreaOffset(), 100);
  screen().ResetSafeArea();
  EXPECT_FALSE(manager.HasTopSafeArea());
  EXPECT_FALSE(manager.HasBottomSafeArea());
}

}  // namespace
}  // namespace CalMorren::TechArt

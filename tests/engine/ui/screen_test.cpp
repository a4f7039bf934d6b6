/*
 * Checks what the Screen service reports: its size, the safe area, and the device properties that
 * launch arguments can supply. The size comes from RenderSystem, which the tests set through the
 * same player loop. The safe area is tried unset, set and reset, and the launch argument cases go
 * through the command line held by Application, which the fixture clears again afterwards.
 */
#include "engine/ui/screen.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"
#include "engine/runtime/application.h"

namespace engine {
namespace {

struct SafeCase {
  const char* name;
  // Without a value the test leaves the safe area unset, which checks the default.
  std::optional<Rect> set;
  Rect expected;
};
class ScreenSafeAreaTest : public ::testing::TestWithParam<SafeCase> {};

TEST_P(ScreenSafeAreaTest, IsClippedToTheScreen) {
  PlayerLoop loop;
  loop.Service<RenderSystem>().set_screen_size({540, 960});
  Screen& screen = loop.Service<Screen>();
  if (GetParam().set) screen.set_safeArea(*GetParam().set);
  EXPECT_EQ(screen.width(), 540);
  EXPECT_EQ(screen.height(), 960);
  EXPECT_EQ(screen.safeArea(), GetParam().expected);
}

// Rectangles are x, y, width, height, and their edges are clipped one by one. The overhanging one
// runs from -10 to 590 and from 900 to 1000, which becomes 0 to 540 and 900 to 960, so 60 high.
// Outside the screen both side edges land on 540: the width is 0, not negative, and the height of
// 10 stays.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenSafeAreaTest,
                         ::testing::Values(SafeCase{"WholeScreenByDefault", std::nullopt, {0, 0, 540, 960}},
                                           SafeCase{"Notch", Rect{0, 40, 540, 860}, {0, 40, 540, 860}},
                                           SafeCase{"Overhanging", Rect{-10, 900, 600, 100}, {0, 900, 540, 60}},
                                           SafeCase{"Outside", Rect{600, 0, 10, 10}, {540, 0, 0, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenSafeArea, FollowsAResizedScreen) {
  PlayerLoop loop;
  Screen& screen = loop.Service<Screen>();
  // The size changes after the Screen service was obtained, so a default area remembered from that
  // moment would fail here.
  loop.Service<RenderSystem>().set_screen_size({100, 200});
  EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 100, 200}));
  screen.set_safeArea({0, 10, 100, 180});
  screen.ResetSafeArea();
  EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 100, 200}));
}

struct PoseCase {
  const char* name;
  std::vector<std::string> args;
  float dpi;
  const char* model;
  ScreenOrientation orientation;
  Rect safe;
};
class ScreenPoseTest : public ::testing::TestWithParam<PoseCase> {
 protected:
  // The command line is static state that outlives a test's loop. Left in place, these arguments
  // would reach later tests in the same process.
  ~ScreenPoseTest() override { Application::SetCommandLine(std::vector<std::string>{}); }
};

// A desktop run poses as a device through its launch arguments.
TEST_P(ScreenPoseTest, ReadsTheLaunchArguments) {
  // The arguments must be in place before the loop and its Screen exist, so that they are there
  // whenever the service reads them.
  Application::SetCommandLine(GetParam().args);
  PlayerLoop loop;
  loop.Service<RenderSystem>().set_screen_size({1080, 2340});
  const Screen& screen = loop.Service<Screen>();
  EXPECT_FLOAT_EQ(screen.dpi(), GetParam().dpi);
  EXPECT_EQ(screen.deviceModel(), GetParam().model);
  EXPECT_EQ(screen.orientation(), GetParam().orientation);
  EXPECT_EQ(screen.safeArea(), GetParam().safe);
}

// Malformed or out-of-range values fall back to the desktop defaults: 160 dpi, unknown
// orientation, whole screen. A safe area needs four numbers, so three are ignored. The comma in
// the tablet's model name stays part of the name, and its landscape orientation does not swap the
// screen's width and height.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenPoseTest,
    ::testing::Values(PoseCase{"Desktop", {}, 160, "", ScreenOrientation::Unknown, {0, 0, 1080, 2340}},
                      PoseCase{"NotchedPhone",
                               {"--screen-dpi=420", "--device-model=Pixel 7", "--orientation=1",
                                "--safe-area=0,90,1080,2160"},
                               420,
                               "Pixel 7",
                               ScreenOrientation::Portrait,
                               {0, 90, 1080, 2160}},
                      PoseCase{"Tablet",
                               {"--screen-dpi=264", "--device-model=iPad4,7", "--orientation=3"},
                               264,
                               "iPad4,7",
                               ScreenOrientation::LandscapeLeft,
                               {0, 0, 1080, 2340}},
                      PoseCase{"MalformedValuesIgnored",
                               {"--screen-dpi=lots", "--orientation=9", "--safe-area=1,2,3"},
                               160,
                               "",
                               ScreenOrientation::Unknown,
                               {0, 0, 1080, 2340}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine

#include "engine/ui/screen.h"

#include <gtest/gtest.h>

#include "engine/render/render_system.h"

namespace engine {
namespace {

struct SafeCase {
  const char* name;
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

INSTANTIATE_TEST_SUITE_P(Cases, ScreenSafeAreaTest,
                         ::testing::Values(SafeCase{"WholeScreenByDefault", std::nullopt, {0, 0, 540, 960}},
                                           SafeCase{"Notch", Rect{0, 40, 540, 860}, {0, 40, 540, 860}},
                                           SafeCase{"Overhanging", Rect{-10, 900, 600, 100}, {0, 900, 540, 60}},
                                           SafeCase{"Outside", Rect{600, 0, 10, 10}, {540, 0, 0, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ScreenSafeArea, FollowsAResizedScreen) {
  PlayerLoop loop;
  Screen& screen = loop.Service<Screen>();
  loop.Service<RenderSystem>().set_screen_size({100, 200});
  EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 100, 200}));
  screen.set_safeArea({0, 10, 100, 180});
  screen.ResetSafeArea();
  EXPECT_EQ(screen.safeArea(), (Rect{0, 0, 100, 200}));
}

}  // namespace
}  // namespace engine

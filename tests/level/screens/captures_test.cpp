#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "level/level_progression.h"
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/main_gameplay_screen_presenter.h"
#include "level/screens/top_bar_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "screens_fixture.h"

namespace level::screens::testing {
namespace {

using engine::Color32;

// Renders the in-level screens at half the reference size (540 x 960).
class CaptureTest : public ScreensTest {
 protected:
  void SetUp() override {
    backend_ = engine::SoftwareRenderBackend::Create(540, 960);
    ASSERT_NE(backend_, nullptr);
    auto& render = loop_.Service<engine::RenderSystem>();
    render.set_screen_size(backend_->size());
    render.set_backend(backend_.get());
    RegisterTopBarGameplayScreenPrefab();
    progression_.SetLevelNumber(7);
  }
  // Screen pixels from the top left.
  [[nodiscard]] Color32 At(int x, int y) const { return backend_->ReadPixel(x, 959 - y); }
  // Pixels brighter than `floor` (sum of channels) in a box.
  [[nodiscard]] int Bright(int x0, int y0, int x1, int y1, int floor = 600) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color32 c = At(x, y);
        if (c.r + c.g + c.b > floor) ++n;
      }
    return n;
  }
  void Save(const char* name) const {
    EXPECT_TRUE(backend_->SavePng(std::filesystem::path(::testing::TempDir()) / name));
  }
  static bool Blue(Color32 c) { return c.b > c.r + 80 && c.b > c.g + 40; }
  static bool Yellow(Color32 c) { return c.r > 200 && c.g > 160 && c.b < 100; }

  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
  LevelProgression progression_;
  BalanceOnly coins_;
  app::SettingsGameplayTrigger settings_;
  app::GlimoShopTrigger shop_;
  puzzle::testing::RecordingAudio audio_;
  puzzle::testing::RecordingHaptics haptics_;
  puzzle::testing::RecordingAnalytics analytics_;
};

TEST_F(CaptureTest, TheLevelScreenShowsBothBarsInsideTheScreen) {
  BackgroundGameplayScreenPresenter background(handles_, camera_);
  MainGameplayScreenPresenter main(handles_, camera_, safeArea_);
  TopBarGameplayScreenPresenter top(
      handles_, {camera_, safeArea_, progression_, coins_, settings_, shop_, audio_, haptics_, analytics_});
  BottomBarGameplayScreenPresenter bottom(handles_, camera_);
  Await(background.Enter());
  Await(main.Enter());
  Await(top.Enter());
  Await(bottom.Enter());
  main.UpdateLayout(true);
  const auto& views = bottom.ScreenInstance()->powerUpButtonViews;
  views[0]->SetAmount(3);
  views[1]->SetMoneyCost(250);
  views[2]->SetLock();
  loop_.StepFrames(40, 1.0 / 60);
  Save("level_screen.png");

  // The backdrop is the calm teal-to-navy of levels.
  const Color32 middle = At(20, 480);
  EXPECT_GT(middle.b, middle.r + 30);
  // Top bar: the coin on the left, the level number in the middle, the
  // settings button on the right, all inside the first 100 pixels.
  EXPECT_TRUE(Yellow(At(50, 52)));
  EXPECT_GT(Bright(200, 32, 340, 72), 80);
  EXPECT_TRUE(Blue(At(480, 32)));
  EXPECT_EQ(Bright(200, 112, 340, 140), 0);  // nothing of the bar below it
  // Bottom bar: three power-up buttons side by side, none touching another.
  for (const int x : {146, 270, 394}) EXPECT_TRUE(Blue(At(x, 870))) << x;
  for (const int x : {208, 332}) EXPECT_FALSE(Blue(At(x, 900))) << x;
  // The orders tray sits between the bars.
  const auto& orders = *main.ScreenInstance()->LevelOrdersViewRectTransform();
  EXPECT_GT(orders.rect().height, 0);
}

}  // namespace
}  // namespace level::screens::testing

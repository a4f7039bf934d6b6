#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "devtools/debug_level_switching_service.h"
#include "engine/render/render_system.h"
#include "engine/render/software_render_backend.h"
#include "level/level_progression.h"
#include "level/screens/bottom_bar_gameplay_screen_presenter.h"
#include "level/screens/debug_gameplay_screen_presenter.h"
#include "level/screens/lose_gameplay_screen_presenter.h"
#include "level/screens/main_gameplay_screen_presenter.h"
#include "level/screens/settings_gameplay_screen_presenter.h"
#include "level/screens/top_bar_gameplay_screen_presenter.h"
#include "level/screens/win_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "screens_fixture.h"
#include "support/counted_chapter_service.h"
#include "support/fake_app_info.h"
#include "support/fixed_user_progression.h"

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
  static bool Green(Color32 c) { return c.g > c.r + 60 && c.g > c.b + 40; }
  static bool Red(Color32 c) { return c.r > c.g + 80 && c.r > c.b + 60; }
  // The light panel surface, dimmed by nothing.
  static bool Surface(Color32 c) { return c.r > 200 && c.g > 200 && c.b > 200; }
  // Dark text pixels in a box.
  [[nodiscard]] int Ink(int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) {
        const Color32 c = At(x, y);
        if (c.r + c.g + c.b < 200) ++n;
      }
    return n;
  }

  // A popup over the level's backdrop, settled.
  template <class Presenter>
  void ShowOver(Presenter& popup) {
    Await(background_.Enter());
    Await(popup.Enter());
    loop_.StepFrames(40, 1.0 / 60);
  }
  BackgroundGameplayScreenPresenter background_{handles_, camera_};

  std::unique_ptr<engine::SoftwareRenderBackend> backend_;
  LevelProgression progression_;
  BalanceOnly coins_;
  app::SettingsGameplayTrigger settings_;
  app::GlimoShopTrigger shop_;
  puzzle::testing::RecordingAudio audio_;
  puzzle::testing::RecordingHaptics haptics_;
  puzzle::testing::RecordingAnalytics analytics_;
};

class PopupCaptureTest : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    RegisterWinGameplayScreenPrefab();
    RegisterLoseGameplayScreenPrefab();
    RegisterSettingsGameplayScreenPrefab();
    user_.SetCurrentLevel(12);
  }

  test_support::FixedUserProgression user_;
};

struct WinCapture {
  const char* name;
  bool offer;
  int coinY, offerY, collectY;
  std::vector<int> gapYs;  // rows of bare panel between the parts
};

class WinScreenCapture : public PopupCaptureTest, public ::testing::WithParamInterface<WinCapture> {};

TEST_P(WinScreenCapture, ShowsTheLevelTheCoinsAndCollectWithTheOfferBetweenThemWhenGiven) {
  const WinCapture& c = GetParam();
  FixedGameEndFlow config;
  config.value = app::GameEndFlow{};
  config.value->rewardMultiplier = {c.offer, 2, 1};
  WinGameplayScreenPresenter win(camera_, handles_, user_, audio_, haptics_, config);
  win.SetCoinsRewards(10, 10);
  ShowOver(win);
  Save(c.offer ? "win_screen_offer.png" : "win_screen.png");
  // The panel sits inside the screen, dimmed level all around it.
  EXPECT_FALSE(Surface(At(20, 480)));
  EXPECT_TRUE(Surface(At(70, 300)));
  EXPECT_TRUE(Blue(At(175, 240)));  // the level tab on the panel's top edge
  EXPECT_TRUE(Yellow(At(195, c.coinY)));
  EXPECT_EQ(Blue(At(140, c.offerY)), c.offer);
  EXPECT_TRUE(Green(At(150, c.collectY)));
  for (const int y : c.gapYs) EXPECT_TRUE(Surface(At(140, y))) << y;
  // The panel hides the level under it: its bare surface is the surface's
  // own white, with nothing of the dim, the shadow or a bottle through it.
  for (const int y : c.gapYs) EXPECT_EQ(At(140, y), (Color32{255, 255, 255, 255})) << y;
}

// Without the offer the coins and collect close up around the middle.
INSTANTIATE_TEST_SUITE_P(Offer, WinScreenCapture,
                         ::testing::Values(WinCapture{"WithOffer", true, 427, 525, 622, {478, 574, 690}},
                                           WinCapture{"WithoutOffer", false, 474, 525, 574, {400, 526, 640}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PopupCaptureTest, TheLoseScreenShowsTheLevelTheRewardTryAgainAndClose) {
  CoinsPerLevel coins;
  LoseGameplayScreenPresenter lose(camera_, handles_, user_, analytics_, audio_, haptics_, coins);
  ShowOver(lose);
  Save("lose_screen.png");
  EXPECT_FALSE(Surface(At(20, 480)));
  EXPECT_GT(Ink(180, 300, 360, 345), 100);  // the title
  EXPECT_TRUE(Yellow(At(215, 487)));
  EXPECT_TRUE(Green(At(150, 617)));
  EXPECT_TRUE(Surface(At(140, 553)));  // the reward and try again apart
  EXPECT_TRUE(Blue(At(445, 300)));     // close, in the panel's top right corner
  EXPECT_FALSE(Blue(At(445, 340)));
}

TEST_F(PopupCaptureTest, TheSettingsPanelShowsThreeSwitchesAndItsButtonsApart) {
  FakeDebugService debug;
  test_support::FakeAppInfo appInfo;
  SettingsGameplayScreenPresenter settings(camera_, debug, handles_, appInfo, audio_, haptics_, safeArea_);
  settings.SetAppSettingsData({true, false, true});
  ShowOver(settings);
  Save("settings_panel.png");
  EXPECT_FALSE(Surface(At(20, 480)));
  // Sound on (green), music off (grey), haptics on, in rows one above another.
  const int switchX = 390;  // the track's left half, where the knob is when off
  EXPECT_TRUE(Green(At(switchX, 318)));
  EXPECT_FALSE(Green(At(switchX, 394)));
  EXPECT_TRUE(Green(At(switchX, 470)));
  EXPECT_TRUE(Surface(At(140, 550)));  // the switches and the buttons apart
  EXPECT_TRUE(Blue(At(150, 624)));     // restart
  EXPECT_TRUE(Surface(At(150, 664)));
  EXPECT_TRUE(Red(At(150, 704)));  // return to menu
}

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

TEST_F(CaptureTest, TheTestersOverlaySitsBelowTheTopBarWithItsFourButtonsApart) {
  RegisterDebugGameplayScreenPrefab();
  BackgroundGameplayScreenPresenter background(handles_, camera_);
  TopBarGameplayScreenPresenter top(
      handles_, {camera_, safeArea_, progression_, coins_, settings_, shop_, audio_, haptics_, analytics_});
  FakeDebugService debug;
  debug.showGameplayButtons = true;
  test_support::FixedUserProgression user;
  test_support::CountedChapterService catalogue(40);
  devtools::DebugLevelSwitchingService switcher(user, catalogue);
  app::WinTrigger win;
  app::LoseRevivableTrigger lose;
  app::ReloadGameSceneTrigger reload;
  DebugGameplayScreenPresenter overlay(
      handles_, {switcher, debug, safeArea_, camera_, win, lose, reload, user, progression_, top, top});
  Await(background.Enter());
  Await(top.Enter());
  Await(overlay.Enter());
  loop_.StepFrames(40, 1.0 / 60);
  Save("debug_overlay.png");
  EXPECT_TRUE(Blue(At(480, 32)));  // the top bar's settings button stays clear
  // Previous, next (blue), win (green), lose (red) in one row under the bar.
  const int row = 131;
  EXPECT_TRUE(Blue(At(56, row)));
  EXPECT_TRUE(Blue(At(170, row)));
  EXPECT_TRUE(Green(At(284, row)));
  EXPECT_TRUE(Red(At(398, row)));
  for (const int x : {156, 270, 384}) EXPECT_FALSE(Blue(At(x, row)) || Green(At(x, row)) || Red(At(x, row))) << x;
}

}  // namespace
}  // namespace level::screens::testing

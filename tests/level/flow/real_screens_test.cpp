#include <gtest/gtest.h>

#include "devtools/api/i_debug_level_switching_service.h"
#include "level/screens/bottom_bar_gameplay_screen.h"
#include "level/screens/confirm_dialog_screen.h"
#include "level/screens/debug_gameplay_screen.h"
#include "level/screens/gameplay_screen_handles.h"
#include "level/screens/lose_gameplay_screen.h"
#include "level/screens/main_gameplay_screen.h"
#include "level/screens/screen_doubles.h"
#include "level/screens/settings_gameplay_screen.h"
#include "level/screens/settings_gameplay_screen_presenter.h"
#include "level/screens/top_bar_gameplay_screen.h"
#include "level/screens/win_gameplay_screen.h"
#include "level/screens/win_gameplay_screen_presenter.h"
#include "level_flow_test.h"
#include "meta/doubles/recording_haptics.h"
#include "support/fake_app_info.h"

namespace level::gameplay::testing {
namespace {

class NoLevelSwitching final : public devtools::IDebugLevelSwitchingService {
 public:
  void SwitchLevel(int) override {}
};

// The level's flow over the in-level screens themselves.
class RealScreensTest : public LevelFlowTest {
 protected:
  RealScreensTest() {
    screens::RegisterMainGameplayScreenPrefabs();
    screens::RegisterTopBarGameplayScreenPrefab();
    screens::RegisterBottomBarGameplayScreenPrefab();
    screens::RegisterDebugGameplayScreenPrefab();
    screens::RegisterWinGameplayScreenPrefab();
    screens::RegisterLoseGameplayScreenPrefab();
    screens::RegisterSettingsGameplayScreenPrefab();
    screens::RegisterConfirmDialogPrefabs();
  }
  void StartRealScene() {
    const auto handles = screens::GameplayScreenHandles::Load();
    ASSERT_TRUE(handles.has_value());
    StartScene([handles](engine::di::ContainerBuilder& b) {
      b.RegisterInstance(std::make_shared<screens::GameplayScreenHandles>(*handles));
      b.RegisterInstance(std::make_shared<screens::testing::FixedSafeArea>()).As<app::UiSafeAreaService>();
      b.RegisterInstance(std::make_shared<screens::testing::BalanceOnly>()).As<meta::CoinsWidgetPresenter>();
      b.RegisterInstance(std::make_shared<meta::testing::RecordingHaptics>()).As<device::IHapticService>();
      b.RegisterInstance(std::make_shared<screens::testing::FakeDebugService>()).As<devtools::IDebugService>();
      b.RegisterInstance(std::make_shared<NoLevelSwitching>()).As<devtools::IDebugLevelSwitchingService>();
      b.RegisterInstance(std::make_shared<test_support::FakeAppInfo>()).As<Calmorren::AppInfo::IAppInfoProvider>();
      auto gameEnd = std::make_shared<screens::testing::FixedGameEndFlow>();
      gameEnd->value = app::GameEndFlow{};
      b.RegisterInstance(gameEnd).As<Calmorren::Data::IDataSource<app::GameEndFlow>>();
      b.RegisterInstance(std::make_shared<ShopOverlayPresenter>(std::make_shared<Journal>()))
          .As<shop::IShopOverlayPresenter>();
    });
    Frames(30);
  }
  template <class Screen>
  static Screen* Live() {
    for (engine::GameObject* object : engine::PlayerLoop::Current().Service<engine::World>().objects())
      if (auto* screen = object->IsAlive() ? object->GetComponent<Screen>() : nullptr) return screen;
    return nullptr;
  }
};

TEST_F(RealScreensTest, ALevelOpensItsScreensWinsAndLeavesForTheLobbyWithTheWinScreenGone) {
  StartRealScene();
  EXPECT_EQ(CurrentName(), "main");
  EXPECT_NE(Live<screens::MainGameplayScreen>(), nullptr);
  EXPECT_NE(Live<screens::TopBarGameplayScreen>(), nullptr);
  EXPECT_NE(Live<screens::BottomBarGameplayScreen>(), nullptr);
  FromScene<app::WinTrigger>()->Fire();
  Frames(60);
  EXPECT_EQ(CurrentName(), "win");
  ASSERT_NE(Live<screens::WinGameplayScreen>(), nullptr);
  EXPECT_EQ(Live<screens::MainGameplayScreen>(), nullptr) << "the level's screens close for the win screen";
  FromScene<screens::WinGameplayScreenPresenter>()->CollectClicked.Raise();
  Frames(60);
  EXPECT_EQ(CurrentName(), "lobby");
  EXPECT_EQ(Live<screens::WinGameplayScreen>(), nullptr);
}

TEST_F(RealScreensTest, ConfirmingTheExitGoesFromTheSettingsThroughTheDialogToTheLoseScreen) {
  StartRealScene();
  FromScene<app::SettingsGameplayTrigger>()->Fire();
  Frames(30);
  ASSERT_EQ(CurrentName(), "settings");
  EXPECT_NE(Live<screens::SettingsGameplayScreen>(), nullptr);
  FromScene<screens::SettingsGameplayScreenPresenter>()->ReturnToMenuClicked.Raise();
  Frames(30);
  ASSERT_EQ(CurrentName(), "confirmExit");
  ASSERT_NE(Live<screens::SettingsConfirmExitGameplayScreen>(), nullptr);
  Live<screens::SettingsConfirmExitGameplayScreen>()->ReturnToMenuClicked().Raise();
  Frames(60);
  EXPECT_EQ(CurrentName(), "lose");
  EXPECT_NE(Live<screens::LoseGameplayScreen>(), nullptr);
  EXPECT_EQ(Live<screens::SettingsConfirmExitGameplayScreen>(), nullptr);
}

}  // namespace
}  // namespace level::gameplay::testing

/*
 * Builds a gameplay scope from test doubles plus the installer under test, then resolves screen
 * presenters from it by interface. One test enters the five opening screens and looks for their
 * views through the fixture's handles; the other checks that two interfaces of the main screen
 * lead to one object and that the remaining presenters resolve. The constructor does all the
 * registering, so a dependency the installer's presenters need has to be added there before Build.
 */
#include "level/screens/gameplay_screens_installer.h"

#include <gtest/gtest.h>

#include <memory>

#include "app/api/app_triggers.h"
#include "devtools/debug_level_switching_service.h"
#include "engine/di/lifetime_scope.h"
#include "level/api/power_up_shuffle_gameplay_screen_presenter.h"
#include "level/level_progression.h"
#include "level/screens/main_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "screens_fixture.h"
#include "support/counted_chapter_service.h"
#include "support/fake_app_info.h"
#include "support/fixed_user_progression.h"

namespace level::screens::testing {
namespace {

using engine::di::Lifetime;

class GameplayScreensInstallerTest : public ScreensTest {
 protected:
  GameplayScreensInstallerTest() {
    engine::di::ContainerBuilder builder;
    // The container gets its own copy of the handles struct, yet the tests look for the views
    // through handles_. That works as long as the copy refers to the same underlying handles.
    builder.RegisterInstance(std::make_shared<GameplayScreenHandles>(handles_));
    builder.RegisterInstance(std::make_shared<NoCamera>()).As<app::GameCamera>();
    builder.RegisterInstance(std::make_shared<FixedSafeArea>()).As<app::UiSafeAreaService>();
    // Kept under its concrete type because the level has to be set on it and the switching service
    // further down is built from the same object. The overlay and the switcher therefore agree on
    // the current level.
    auto user = std::make_shared<test_support::FixedUserProgression>();
    user->SetCurrentLevel(5);
    builder.RegisterInstance(user).As<meta::IUserProgression>();
    builder.RegisterInstance(std::make_shared<CoinsPerLevel>()).As<meta::IUserCoinsService>();
    builder.Register<BalanceOnly>(Lifetime::Transient).As<meta::CoinsWidgetPresenter>();
    builder.RegisterInstance(std::make_shared<puzzle::testing::RecordingAudio>()).As<meta::AudioService>();
    builder.RegisterInstance(std::make_shared<puzzle::testing::RecordingHaptics>()).As<device::IHapticService>();
    builder.RegisterInstance(std::make_shared<puzzle::testing::RecordingAnalytics>())
        .As<analytics::IAnalyticsService>();
    builder.RegisterInstance(std::make_shared<LevelProgression>()).As<ILevelProgression>();
    builder.RegisterInstance(std::make_shared<FixedGameEndFlow>()).As<Calmorren::Data::IDataSource<app::GameEndFlow>>();
    builder.RegisterInstance(std::make_shared<test_support::FakeAppInfo>()).As<Calmorren::AppInfo::IAppInfoProvider>();
    // Must be on before the debug presenter enters; with the setting off, Enter loads nothing and
    // the debug check in the first test would fail.
    debug_->showGameplayButtons = true;
    builder.RegisterInstance(debug_).As<devtools::IDebugService>();
    builder.RegisterInstance(std::make_shared<devtools::DebugLevelSwitchingService>(*user, catalogue_))
        .As<devtools::IDebugLevelSwitchingService>();
    // Singletons, so a presenter that fires a trigger and a listener that subscribes to it get the
    // same object from the scope.
    builder.Register<app::WinTrigger>(Lifetime::Singleton);
    builder.Register<app::LoseRevivableTrigger>(Lifetime::Singleton);
    builder.Register<app::ReloadGameSceneTrigger>(Lifetime::Singleton);
    builder.Register<app::SettingsGameplayTrigger>(Lifetime::Singleton);
    builder.Register<app::GlimoShopTrigger>(Lifetime::Singleton);
    // Adds its registrations to the same builder, so it has to run before Build turns them into a
    // scope.
    GameplayScreensInstaller::Install(builder);
    scope_ = builder.Build("Gameplay");
  }

  // Passed to the switching service as an object the fixture owns. It is initialised before the
  // constructor body uses it and, being declared ahead of scope_, is destroyed after the fixture's
  // hold on the scope is gone.
  test_support::CountedChapterService catalogue_{40};
  std::shared_ptr<FakeDebugService> debug_ = std::make_shared<FakeDebugService>();
  std::shared_ptr<engine::di::LifetimeScope> scope_;
};

TEST_F(GameplayScreensInstallerTest, TheLevelsFirstFiveScreensOpenFromTheScope) {
  // The five interfaces differ, but all convert to the common presenter base, which is enough to
  // enter them in one loop.
  const std::shared_ptr<IGameplayScreenPresenter> opening[] = {
      scope_->Resolve<level::IMainGameplayScreenPresenter>(), scope_->Resolve<level::ITopBarGameplayScreenPresenter>(),
      scope_->Resolve<level::IBottomBarGameplayScreenPresenter>(),
      scope_->Resolve<level::IBackgroundGameplayScreenPresenter>(),
      scope_->Resolve<level::IDebugGameplayScreenPresenter>()};
  // Each Enter is awaited before the next begins, so the screens open one after another.
  for (const auto& presenter : opening) Await(presenter->Enter());
  EXPECT_NE(handles_.MainScreenHandle->Instance(), nullptr);
  EXPECT_NE(handles_.TopBarScreenHandle->Instance(), nullptr);
  EXPECT_NE(handles_.BottomBarScreenHandle->Instance(), nullptr);
  EXPECT_NE(handles_.BackgroundScreenHandle->Instance(), nullptr);
  EXPECT_NE(handles_.DebugScreenHandle->Instance(), nullptr);
}

TEST_F(GameplayScreensInstallerTest, ThePuzzleAndTheStatesShareOnePresenterPerScreen) {
  auto main =
      std::dynamic_pointer_cast<MainGameplayScreenPresenter>(scope_->Resolve<level::IMainGameplayScreenPresenter>());
  // Stops the test here on a failed cast. Otherwise two failed casts would both be null and the
  // identity check below would pass without proving anything.
  ASSERT_NE(main, nullptr);
  // The two interfaces give pointers of different types, so both are cast down to the concrete
  // presenter before the addresses are compared.
  EXPECT_EQ(dynamic_cast<MainGameplayScreenPresenter*>(scope_->Resolve<level::MainGameplayScreenPresenter>().get()),
            main.get());
  // From here on the checks only show that the scope can build each presenter with its
  // dependencies; they say nothing about sharing.
  EXPECT_NE(scope_->Resolve<level::BottomBarGameplayScreenPresenter>(), nullptr);
  EXPECT_NE(scope_->Resolve<level::PowerUpShuffleGameplayScreenPresenter>(), nullptr);
  EXPECT_NE(scope_->Resolve<level::IWinGameplayScreenPresenter>(), nullptr);
  EXPECT_NE(scope_->Resolve<level::ILoseGameplayScreenPresenter>(), nullptr);
  EXPECT_NE(scope_->Resolve<level::ISettingsGameplayScreenPresenter>(), nullptr);
  EXPECT_NE(scope_->Resolve<level::ISettingsConfirmExitGameplayScreenPresenter>(), nullptr);
  EXPECT_NE(scope_->Resolve<level::ISettingsConfirmRestartGameplayScreenPresenter>(), nullptr);
}

}  // namespace
}  // namespace level::screens::testing

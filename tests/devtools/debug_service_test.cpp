/*
 * Follows DebugService from construction to its decision whether the debug menu exists. Staging
 * builds the menu a frame later; otherwise the service waits for an applied remote configuration
 * and then looks at the debug switch, and without a menu it destroys the console and turns the
 * graph off. The remaining tests cover the gameplay buttons and the drawer, which both depend on
 * the menu being there.
 */
#include "devtools/debug_service.h"

#include "devtools_fixture.h"

namespace devtools::testing {
namespace {

using platform::framerategraph::ModuleState;

TEST_F(DevtoolsTest, StagingBuildsTheMenuOneFrameAfterConstructionWhateverTheDebugSwitch) {
  Staging();
  DebugService& service = MakeService();
  int initialized = 0;
  // Building a frame after construction leaves time to subscribe here without missing the signal.
  const auto counted = service.Initialized.Subscribe([&] { ++initialized; });
  EXPECT_FALSE(service.IsInitialized());
  EXPECT_FALSE(consolePart_->activeSelf());  // hidden until the menu exists
  Frames(1);
  ASSERT_TRUE(service.IsInitialized());
  EXPECT_EQ(initialized, 1);
  EXPECT_EQ(service.RootPage()->Title(), "Debug");
  EXPECT_TRUE(sheet_->canvas->enabled());
  EXPECT_TRUE(consolePart_->activeSelf());
  EXPECT_EQ(Fps(), ModuleState::Basic);
}

TEST_F(DevtoolsTest, ProductionWithTheDebugSwitchOnBuildsTheMenuTheFrameAfterTheConfigurationIsApplied) {
  appInfo_->debugMode = true;
  DebugService& service = MakeService();
  Frames(5);
  // Fetching alone builds nothing, even after five frames; applying the configuration is what
  // releases the wait.
  remoteConfig_->HandleFetchedConfig("{}");
  Frames(5);
  EXPECT_FALSE(service.IsInitialized());
  remoteConfig_->ApplyFetchedConfig();
  Frames(2);
  EXPECT_TRUE(service.IsInitialized());
  EXPECT_TRUE(ConsoleAlive());
}

TEST_F(DevtoolsTest, ProductionWithTheDebugSwitchOffDestroysTheConsoleAndSwitchesTheGraphOff) {
  // Starts from Full so that Off at the end can only come from the service.
  graph_->fpsModuleState = ModuleState::Full;
  DebugService& service = MakeService();
  remoteConfig_->HandleFetchedConfig("{}");
  remoteConfig_->ApplyFetchedConfig();
  Frames(3);
  EXPECT_FALSE(service.IsInitialized());
  EXPECT_FALSE(ConsoleAlive());
  EXPECT_EQ(Fps(), ModuleState::Off);
}

TEST_F(DevtoolsTest, NoConfigurationWithinThreeSecondsDestroysTheConsoleAndTheGraphGoesOffAFrameLater) {
  graph_->fpsModuleState = ModuleState::Full;
  appInfo_->debugMode = true;
  DebugService& service = MakeService();
  // 29 steps of 0.1 s make 2.9 s, still inside the wait. The two steps after them pass three
  // seconds and leave one more frame for the graph.
  loop_.StepFrames(29, 0.1);
  EXPECT_TRUE(ConsoleAlive());
  loop_.StepFrames(2, 0.1);  // the delay ends in the first of these
  EXPECT_FALSE(ConsoleAlive());
  EXPECT_EQ(Fps(), ModuleState::Off);
  // A configuration after that is ignored.
  remoteConfig_->HandleFetchedConfig("{}");
  remoteConfig_->ApplyFetchedConfig();
  Frames(3);
  EXPECT_FALSE(service.IsInitialized());
}

TEST_F(DevtoolsTest, TheGameplayButtonsNeedTheMenuDebugModeAndTheTestersChoice) {
  prefs_->bools[DebugService::ShowGameplayDebugButtonsKey] = true;
  Staging();
  DebugService& service = MakeService();
  EXPECT_FALSE(service.ShouldShowGameplayDebugButtons());  // not initialised
  Frames(2);
  EXPECT_FALSE(service.ShouldShowGameplayDebugButtons());  // not in debug mode
  // The switch is read at the time of the call, so the answer changes without a frame or a new
  // service.
  appInfo_->debugMode = true;
  EXPECT_TRUE(service.ShouldShowGameplayDebugButtons());
  int toggled = 0;
  const auto counted = service.GameplayDebugButtonToggled.Subscribe([&] { ++toggled; });
  service.SetGameplayDebugButtonsVisibility(false);
  EXPECT_EQ(prefs_->lastMode, foundation::PlayerPrefsDiskSavingMode::Immediate);
  EXPECT_EQ(toggled, 1);
  EXPECT_FALSE(service.ShouldShowGameplayDebugButtons());
}

TEST_F(DevtoolsTest, OpenDebugMenuIsInertBeforeTheMenuThenOpensAndClosesTheDrawer) {
  Staging();
  DebugService& service = MakeService();
  int opened = 0;
  const auto counted = service.DebugMenuOpened.Subscribe([&] { ++opened; });
  // The early request is dropped, not kept for later: the count is still 0 after the following
  // frame.
  service.OpenDebugMenu();
  Frames(1);
  EXPECT_EQ(opened, 0);
  Frames(1);
  service.OpenDebugMenu();
  Frames(30);
  EXPECT_FLOAT_EQ(sheet_->Progress(), 1);
  service.OpenDebugMenu();
  Frames(30);
  EXPECT_FLOAT_EQ(sheet_->Progress(), 0);
  // The second call closes the drawer but raises DebugMenuOpened as well, so the signal counts
  // accepted calls, not just openings.
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace devtools::testing

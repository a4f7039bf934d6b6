/*
 * Boots the whole game with a chosen configuration and launch arguments, then checks who can reach
 * the ads debug screen and the fake ads. The fixture's Boot writes the configuration, sets the
 * command line, starts the game and steps frames until the ads facade is initialized; the tests
 * then drive the developer menu, the overlay button or the facade itself. Preferences and
 * configuration have to be written before the start, because the start-up is what reads them.
 * Internal testers and regular players differ here only in the kept configuration document.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/core/ad_manager.h"
#include "ads/debug/debug_screen.h"
#include "ads/debug/debug_screen_overlay.h"
#include "ads/fake/fake_ad_screen.h"
#include "app/boot/desktop_stand_ins.h"
#include "app/boot/game_scenes.h"
#include "app/boot/project_lifetime_scope.h"
#include "devtools/debug_service.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/application.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/world.h"

namespace app {
namespace {

// Seconds of game time in one step, so 60 steps make one second.
constexpr double kFrame = 1.0 / 60.0;

// The built-in configuration with the "debug" record on, as a fetched one
// kept from an earlier run: the run of an internal test user.
void KeepDebugConfiguration(const std::filesystem::path& dataFolder) {
  // The document comes from the source tree, so the test follows the configuration that ships with
  // the game.
  std::ifstream in(std::filesystem::path(GLIMO_SOURCE_DIR) / "assets" / "Resources" / "RemoteConfig.json");
  std::stringstream document;
  document << in.rdbuf();
  std::string text = document.str();
  // The match is on exact text, line break and indentation included. Reformatting the asset makes
  // the search fail, and the assertion below reports it before the replacement is tried.
  const std::string off = "\"debug\": {\n    \"enabled\": false";
  const auto at = text.find(off);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, off.size(), "\"debug\": {\n    \"enabled\": true");
  // An output stream creates a file but not its directories, so the directory has to come first.
  std::filesystem::create_directories(dataFolder / "RemoteConfig");
  // The stream is a temporary: it is flushed and closed at the end of this statement, so the file
  // is complete before the game starts.
  std::ofstream(dataFolder / "RemoteConfig" / "RemoteConfig.json") << text;
}

// The game of an internal test user (or of a regular player, whose
// configuration is the built-in one) as it boots, launched with
// `arguments`, until its ads facade has started.
class AdsDebugBootTest : public ::testing::Test {
 protected:
  // A fatal assertion leaves only the function it is in, so callers wrap this in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well. The configuration and the arguments are set
  // before StartGame, so that start-up runs with them.
  void Boot(std::vector<std::string> arguments = {}, bool internalTester = true) {
    if (internalTester) ASSERT_NO_FATAL_FAILURE(KeepDebugConfiguration(folder_.path()));
    engine::Application::SetCommandLine(std::move(arguments));
    RegisterDesktopStandIns(engine::android::JavaClassRegistry::Default());
    loop_.Service<engine::World>();
    StartGame(loop_, {});
    for (int frame = 0; frame < 60 && ProjectLifetimeScope::FindLoaded() == nullptr; ++frame) loop_.StepFrame(kFrame);
    ASSERT_NE(ProjectLifetimeScope::FindLoaded(), nullptr);
    // A borrowed pointer: the fixture doesn't own the facade, so it must not be used once the
    // game's container is gone.
    manager_ = dynamic_cast<ads::AdManager*>(Container().Resolve<ads::IAdManager>().get());
    ASSERT_NE(manager_, nullptr);
    // Coarser steps than kFrame let the start-up's waits pass quickly: at most 300 steps of 0.1
    // are 30 seconds of game time.
    for (int frame = 0; frame < 300 && !manager_->Initialized(); ++frame) loop_.StepFrame(0.1);
    ASSERT_TRUE(manager_->Initialized());
  }
  ~AdsDebugBootTest() override {
    // Four seconds of game time let pending work finish while the loop, the log and the folder
    // still exist. The command line is static state, so it is cleared for the tests that follow.
    Frames(240);
    engine::Application::SetCommandLine(std::vector<std::string>{});
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) loop_.StepFrame(kFrame);
  }
  engine::di::LifetimeScope& Container() { return *ProjectLifetimeScope::FindLoaded()->Container(); }
  // Opens the developer menu and clicks its ads debug item.
  void ClickShowAdsDebugMenu(std::shared_ptr<devtools::DebugService>& service) {
    // The service is handed back through the parameter because the fatal assertions need a
    // function that returns void.
    service = std::dynamic_pointer_cast<devtools::DebugService>(Container().Resolve<devtools::IDebugService>());
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(service->IsInitialized());
    service->OpenDebugMenu();
    // Half a second for the menu to open before its root page is searched.
    Frames(30);
    platform::debugsheet::DefaultDebugPage& root = *service->RootPage();
    const auto* item = root.Find("Show ads debug menu");
    ASSERT_NE(item, nullptr);
    root.Click(item->id);
  }

  // Destruction runs in reverse order: the loop goes first, while the log capture and the data
  // folder are still there for it.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  ads::AdManager* manager_ = nullptr;
};

TEST_F(AdsDebugBootTest, TheDeveloperMenuOpensTheAdsDebugScreenOverTheRunningFacade) {
  ASSERT_NO_FATAL_FAILURE(Boot());
  std::shared_ptr<devtools::DebugService> service;
  ASSERT_NO_FATAL_FAILURE(ClickShowAdsDebugMenu(service));
  Frames(30);
  EXPECT_FLOAT_EQ(service->Sheet()->Progress(), 0) << "the sheet gives way to the screen";
  const auto* screen = engine::GameObject::FindFirstObjectByType<ads::DebugScreen>();
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->primaryMediationText->text(), "Primary mediation: max");
  EXPECT_EQ(screen->packageVersionText->text(), "Version: 5.6.2 Kestrum 19.4.0");
}

TEST_F(AdsDebugBootTest, FakeAdsSwitchedOnLeadTheGamesShowsWithTheirTestScreen) {
  // The preference goes in before Boot so that the facade starts with fake ads switched on.
  engine::PlayerPrefs::SetInt(ads::FakeAdProvider::kEnabledPrefsKey, 1);
  ASSERT_NO_FATAL_FAILURE(Boot());
  ads::FakeAdProvider* fake = manager_->FakeAdProvider();
  ASSERT_NE(fake, nullptr);
  EXPECT_EQ(fake->Name(), "fake");
  const auto units = manager_->SelectAdUnits(ads::AdFormat::Rewarded);
  ASSERT_FALSE(units.empty());
  // The first unit in the selection is the one the show below is expected to use.
  EXPECT_EQ(units.front()->AdUnitId(), "fake_rewarded_adunit");
  const ads::AdShowResult result = manager_->ShowRewardedVideo(ads::RewardedVideoPlacement{"rewarded_lives"});
  ASSERT_TRUE(result.WasShown);
  Frames(2);
  auto* shown = engine::GameObject::FindFirstObjectByType<ads::FakeAdScreen>();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->placementInfoText->text(), "Placement: rewarded_lives");
  // Being shown and being rewarded are separate results: WasShown stays true, while the task
  // completes with false.
  shown->CloseWithNoReward();
  ASSERT_TRUE(result.Task.IsCompleted());
  EXPECT_FALSE(result.Task.Result());
}

TEST_F(AdsDebugBootTest, TheOverlayButtonFollowsTheLaunchArguments) {
  ASSERT_NO_FATAL_FAILURE(Boot({"glimo", "--headless", "--adoverlay", "--adoverlay_position=centerright"}));
  auto* button = engine::GameObject::FindFirstObjectByType<ads::DebugScreenOverlayDraggableButton>();
  ASSERT_NE(button, nullptr);
  // An anchor of x 1 and y 0.5 is the right edge at half height, which is what "centerright" asks
  // for.
  EXPECT_EQ(button->GetComponent<engine::RectTransform>()->anchorMin(), (engine::Vector2{1, 0.5f}));
  engine::PointerEventData tap;
  button->OnPointerClick(tap);
  Frames(2);
  EXPECT_NE(engine::GameObject::FindFirstObjectByType<ads::DebugScreen>(), nullptr);
}

TEST_F(AdsDebugBootTest, ARegularPlayerReachesNeitherTheScreenNorFakeAds) {
  // The same preference as in the fake ads test, so that the configuration is what makes the
  // difference here.
  engine::PlayerPrefs::SetInt(ads::FakeAdProvider::kEnabledPrefsKey, 1);
  ASSERT_NO_FATAL_FAILURE(Boot({"glimo", "--headless", "--adoverlay"}, /*internalTester=*/false));
  // Both ways in: the developer menu (which this staging build offers
  // everyone) and the overlay button (which follows the launch argument).
  std::shared_ptr<devtools::DebugService> service;
  ASSERT_NO_FATAL_FAILURE(ClickShowAdsDebugMenu(service));
  auto* button = engine::GameObject::FindFirstObjectByType<ads::DebugScreenOverlayDraggableButton>();
  ASSERT_NE(button, nullptr);
  engine::PointerEventData tap;
  button->OnPointerClick(tap);
  Frames(30);
  EXPECT_EQ(engine::GameObject::FindFirstObjectByType<ads::DebugScreen>(), nullptr);
  const auto refusals = log_.Messages();
  // One refusal is expected for each way in, the menu item and the overlay button. A count of 1
  // would mean that one of them never reached the check.
  EXPECT_EQ(std::count_if(refusals.begin(), refusals.end(),
                          [](const std::string& line) {
                            return line.find("[KVRSDK][Ads] Failed to show debug screen. Not an internal test user.") !=
                                   std::string::npos;
                          }),
            2);
  ads::FakeAdProvider* fake = manager_->FakeAdProvider();
  ASSERT_NE(fake, nullptr);
  EXPECT_FALSE(fake->IsAllowed());
  for (const ads::AdFormat format : {ads::AdFormat::Interstitial, ads::AdFormat::Rewarded}) {
    // Without this check, a unit that simply had no ad ready could be missing from the selection
    // for the wrong reason.
    ASSERT_TRUE(fake->Unit(format)->IsLoaded()) << "loaded, so only the gate keeps it out";
    for (const auto& unit : manager_->SelectAdUnits(format))
      EXPECT_NE(unit->Mediation(), "fake") << "the switched-on preference alone lets no fake ad in";
  }
}

}  // namespace
}  // namespace app

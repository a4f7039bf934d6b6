/*
 * Runs the real intro state against doubles on simulated frames and checks what it did from the
 * journal, the captured log and the text on its screen. Triggers, ads, popups and authentication
 * share one journal, which Take returns and empties, so each expectation covers only what happened
 * since the last Take. The tests follow one visit: the wait for remote configuration, the start-up
 * popups, authentication, the choice of route, and finally Exit. The progress bar is timed
 * separately because it runs on after Enter has completed.
 */
#include "app/states/intro_state.h"

#include <gtest/gtest.h>

#include "engine/runtime/log.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "intro_doubles.h"
#include "states_fixture.h"

namespace app {
namespace {

using testing::Journal;

constexpr const char* kKey = "Tests/IntroScreen";

class IntroStateTest : public testing::StatesFixture {
 protected:
  // Members, `handle_` included, are built before this body runs, so the key is registered only
  // after the handle exists. It must be there by the time Start loads the screen, and the
  // destructor removes it so that the next test can register it again.
  IntroStateTest() {
    engine::PrefabRegistry::Register(kKey, [](engine::Transform* parent) {
      return testing::BuildFadingScreen<IntroScreen>(
          "Intro", parent, 0.25f, [](engine::GameObject& root, IntroScreen& screen) {
            screen.progressBar =
                &engine::GameObject::Create("Fill", &root.transform())->AddComponent<engine::RectTransform>();
            screen.progressText =
                &engine::GameObject::Create("Label", &root.transform())->AddComponent<engine::TextLabel>();
          });
    });
  }
  ~IntroStateTest() override { engine::PrefabRegistry::Unregister(kKey); }

  // Label dereferences the cast result unchecked, so call it only while an IntroScreen instance
  // exists.
  IntroScreen* Screen() { return dynamic_cast<IntroScreen*>(handle_.Instance()); }
  std::string Label() { return Screen()->progressText->text(); }
  // Load and Enter as the machine runs them at start-up.
  engine::Task<> Start() {
    co_await state_.Load();
    co_await state_.Enter();
  }

  engine::LogCapture log_;
  TutorialTrigger tutorial_;
  VersionUpdateTrigger versionUpdate_;
  Calmorren::Game::ForwardTrigger forward_;
  // Declaration order matters here: the triggers stand above because this initializer subscribes
  // to them, and `state_` stands last because it is handed the members before it. Destruction runs
  // the other way, so the state goes before its collaborators.
  std::vector<engine::Subscription> fired_ = testing::RecordFiring(journal_, {&tutorial_, &versionUpdate_, &forward_});
  testing::FakeAuthentication authentication_{journal_};
  testing::FakeAdManager ads_{journal_};
  testing::FakeTransitionService transition_{journal_};
  testing::FakeVersionUpdate versionUpdate_service_;
  testing::FakeTutorial tutorialService_;
  test_support::FixedUserProgression progression_;
  testing::FakeLives lives_{journal_};
  testing::FakePopups popups_{journal_};
  std::shared_ptr<testing::FakeRemoteConfig> remoteConfig_ = std::make_shared<testing::FakeRemoteConfig>();
  flow::AssetSource<IntroScreen> handle_ = flow::AssetSource<IntroScreen>::FromKey(kKey);
  IntroState state_{authentication_, ads_,
                    transition_,     versionUpdate_service_,
                    camera_,         tutorialService_,
                    handle_,         {tutorial_, versionUpdate_, forward_},
                    remoteConfig_,   progression_,
                    lives_,          popups_};
};

struct RouteCase {
  const char* name;
  VersionUpdateType update;
  bool tutorialActive;
  int currentLevel;
  int lives;
  const char* fired;
};

class IntroRouteTest : public IntroStateTest, public ::testing::WithParamInterface<RouteCase> {};

// No configuration is fetched here, so each case first sits out the full three-second wait.
// Comparing the whole journal also proves that exactly one trigger fired, and that it fired after
// authentication.
TEST_P(IntroRouteTest, RoutesByTheFirstRuleThatHolds) {
  const RouteCase& c = GetParam();
  versionUpdate_service_.type = c.update;
  tutorialService_.active = c.tutorialActive;
  progression_.SetCurrentLevel(c.currentLevel);
  lives_.lives = c.lives;
  const auto start = Start();
  FramesUntil(start);
  ASSERT_TRUE(start.IsCompletedSuccessfully());
  EXPECT_EQ(Take(), (Journal{"IncrementAppStartCount", "ShowPopups App_Start", "Authenticate", c.fired}));
}

// The cases pin the order of the rules. A pending update wins even with an active tutorial; an
// active tutorial wins even at level 9 with no lives; level 1 leads to the tutorial only with at
// least one life. With 0 lives at level 1, or from level 2 on, the route is forward.
INSTANTIATE_TEST_SUITE_P(
    Players, IntroRouteTest,
    ::testing::Values(RouteCase{"UpdateBeforeTutorial", VersionUpdateType::Soft, true, 1, 5, "fired version-update"},
                      RouteCase{"ForcedUpdate", VersionUpdateType::Force, false, 9, 5, "fired version-update"},
                      RouteCase{"TutorialActive", VersionUpdateType::None, true, 9, 0, "fired tutorial"},
                      RouteCase{"NewPlayerWithALife", VersionUpdateType::None, false, 1, 1, "fired tutorial"},
                      RouteCase{"NewPlayerWithoutLives", VersionUpdateType::None, false, 1, 0, "fired forward"},
                      RouteCase{"ReturningPlayer", VersionUpdateType::None, false, 2, 5, "fired forward"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroStateTest, ProgressRunsAboutThreeSecondsFromZeroTo96Percent) {
  progression_.SetCurrentLevel(3);
  // Fetching up front spares the wait, so Start ends while the bar still shows its first step, 0%.
  remoteConfig_->HandleFetchedConfig("{}");
  const auto start = Start();
  FramesUntil(start);
  EXPECT_EQ(Label(), "Loading 0%");
  std::vector<std::string> labels{Label()};
  double seconds = 0;
  // Four seconds outlast the run of about three, so the bar's last step is included. Only changes
  // are stored: 30 labels stand for the steps 0/30 to 29/30, and percentages are cut rather than
  // rounded, so 1/30 reads 3% and 29/30 (96.67) reads 96%.
  while (seconds < 4) {
    Frames();
    seconds += kFrame;
    if (Label() != labels.back()) labels.push_back(Label());
  }
  ASSERT_EQ(labels.size(), 30u);
  EXPECT_EQ(labels[1], "Loading 3%");
  EXPECT_EQ(labels.back(), "Loading 96%");
  // The bar is drawn 0.1 ahead of the label and its value is not capped: the last step gives 0.967
  // + 0.1 = 1.067.
  EXPECT_NEAR(Screen()->ProgressBarValue(), 29.0f / 30 + 0.1f, 1e-5);

  Screen()->UpdateProgress(0.5f);
  EXPECT_EQ(Label(), "Loading 50%");
  EXPECT_FLOAT_EQ(Screen()->ProgressBarValue(), 0.6f);
  EXPECT_FLOAT_EQ(Screen()->progressBar->anchorMax().x, 0.6f);
}

TEST_F(IntroStateTest, ConfigurationAppliedAt200MsReleasesTheWaitAndTheBarRunsOn) {
  progression_.SetCurrentLevel(3);
  const auto start = Start();
  Seconds(0.2);
  remoteConfig_->HandleFetchedConfig("{}");
  // No frame runs between the fetch and this check, so the intro must have applied the
  // configuration from inside the fetched event.
  EXPECT_EQ(remoteConfig_->applies, 1) << "the intro applies a configuration fetched during its wait";
  // The screen opened in 0.25 s; the popups follow at once.
  EXPECT_LT(FramesUntil(start) * kFrame, 0.2);
  EXPECT_EQ(Take(), (Journal{"IncrementAppStartCount", "ShowPopups App_Start", "Authenticate", "fired forward"}));
  const std::string early = Label();
  // The bar started when the screen had opened, at 0.25 s.
  Seconds(3.1);
  // Start's task finished long before this point, so a changed label shows that the progress loop
  // does not depend on Enter still running.
  EXPECT_NE(Label(), early);
  EXPECT_EQ(Label(), "Loading 96%");
}

TEST_F(IntroStateTest, WithoutConfigurationTheWaitEndsAtThreeSecondsAndALaterFetchIsNotApplied) {
  const auto start = Start();
  // The checks at 2.9 s and 3.1 s bracket the three-second limit: before it only the start count
  // is recorded, after it the remaining steps have all run.
  Seconds(2.9);
  EXPECT_EQ(Take(), Journal{"IncrementAppStartCount"});
  Seconds(0.2);
  EXPECT_TRUE(start.IsCompleted());
  EXPECT_EQ(Take(), (Journal{"ShowPopups App_Start", "Authenticate", "fired forward"}));
  remoteConfig_->HandleFetchedConfig("{}");
  // The late fetch does set `pending` in the double, so a count of 0 means the intro no longer
  // reacts to the event once its wait is over.
  EXPECT_EQ(remoteConfig_->applies, 0);
}

struct FailureCase {
  const char* name;
  bool popupsFail;
  bool authenticationFails;
  const char* logged;
};

class IntroFailureTest : public IntroStateTest, public ::testing::WithParamInterface<FailureCase> {};

// The two cases fail in different ways: popups throw straight from the call, authentication faults
// its task a frame later. Level 4 selects the plain forward route, and only the last journal entry
// is compared because the point is that routing is still reached.
TEST_P(IntroFailureTest, AFailingStepIsLoggedAndTheIntroStillRoutes) {
  popups_.fail = GetParam().popupsFail;
  authentication_.fail = GetParam().authenticationFails;
  progression_.SetCurrentLevel(4);
  remoteConfig_->HandleFetchedConfig("{}");
  const auto start = Start();
  FramesUntil(start);
  EXPECT_TRUE(start.IsCompletedSuccessfully());
  EXPECT_EQ(Take().back(), "fired forward");
  EXPECT_TRUE(log_.Contains(GetParam().logged));
}

INSTANTIATE_TEST_SUITE_P(Steps, IntroFailureTest,
                         ::testing::Values(FailureCase{"Popups", true, false, "Intro: start-up popups failed"},
                                           FailureCase{"Authentication", false, true, "Intro: authentication failed"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(IntroStateTest, ExitCoversTheScreenDestroysTheIntroAndLeavesNoWait) {
  // Taken before Start, so the screen's opening, the configuration wait and the progress loop all
  // have to be gone again for the final count to match.
  const std::size_t before = PendingWaits();
  remoteConfig_->HandleFetchedConfig("{}");
  FramesUntil(Start());
  Take();
  const auto exit = state_.Exit();
  FramesUntil(exit);
  EXPECT_EQ(Take(), (Journal{"Transition.OpenSplash", "ShowBanner", "HideBanner"}));
  Frames(2);
  EXPECT_EQ(Count("Intro"), 0u);
  // Thirty steps in about three seconds put the steps roughly 0.1 s apart. Waiting 0.2 s lets a
  // delay already under way run out, so the loop can see that its screen is gone.
  Seconds(0.2);
  EXPECT_EQ(PendingWaits(), before) << "the progress loop stops with its screen";
}

}  // namespace
}  // namespace app

/*
 * Checks the win popup: when the reward offer appears, how the multiplier and coin amounts are
 * written, what the buttons and a watched ad do, when the sounds play, and how Exit behaves once
 * the view is gone. Tests set the configuration, finished levels or rewards before opening the
 * screen, then read its labels and the recording doubles.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/ui/text_label.h"
#include "level/screens/win_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "screens_fixture.h"
#include "support/fixed_user_progression.h"

namespace level::screens::testing {
namespace {

// Sets only the reward multiplier and leaves the rest of the configuration at its defaults.
// `fromLevel` is the count of finished levels from which the offer is shown.
app::GameEndFlow Multiplier(bool enabled, float value, int fromLevel) {
  app::GameEndFlow flow;
  flow.rewardMultiplier = {enabled, value, fromLevel};
  return flow;
}

class WinScreenTest : public ScreensTest {
 protected:
  WinScreenTest() {
    RegisterWinGameplayScreenPrefab();
    // Twelve finished levels against a threshold of 3, so the offer is shown unless a test changes
    // one of them.
    progression_.finishedLevels = 12;
    config_.value = Multiplier(true, 2, 3);
  }

  // Sets the rewards before entering, then runs a third of a second so the screen is past its
  // opening. Tests that measure time from the opening cannot use it, as those frames are already
  // spent.
  WinGameplayScreen& Enter(int winCoins = 10, int adCoins = 10) {
    presenter_.SetCoinsRewards(winCoins, adCoins);
    Await(presenter_.Enter());
    loop_.StepFrames(20, 1.0 / 60);
    return *presenter_.ScreenInstance();
  }
  static bool OfferShown(const WinGameplayScreen& screen) { return screen.adPurchasePanel->activeSelf(); }

  test_support::FixedUserProgression progression_;
  puzzle::testing::RecordingAudio audio_;
  puzzle::testing::RecordingHaptics haptics_;
  FixedGameEndFlow config_;
  WinGameplayScreenPresenter presenter_{camera_, handles_, progression_, audio_, haptics_, config_};
};

struct OfferCase {
  const char* name;
  bool hasConfig, enabled;
  int fromLevel, finished;
  bool shown;
};

class WinOffer : public WinScreenTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(WinOffer, IsShownOnlyWhenEnabledAndEnoughLevelsAreFinished) {
  const OfferCase& c = GetParam();
  // With nullopt the source answers DataSourceEmpty, and the offer must then stay hidden.
  config_.value = c.hasConfig ? std::optional(Multiplier(c.enabled, 2, c.fromLevel)) : std::nullopt;
  progression_.finishedLevels = c.finished;
  EXPECT_EQ(OfferShown(Enter()), c.shown);
}

// The threshold is inclusive: with 5 required, 5 finished levels show the offer and 4 do not. The
// last two rows require 0 and have 40 finished, so the level count cannot be what hides it.
INSTANTIATE_TEST_SUITE_P(Boundary, WinOffer,
                         ::testing::Values(OfferCase{"AtTheLevel", true, true, 5, 5, true},
                                           OfferCase{"OneBelow", true, true, 5, 4, false},
                                           OfferCase{"Above", true, true, 5, 9, true},
                                           OfferCase{"Disabled", true, false, 0, 40, false},
                                           OfferCase{"NoConfiguration", false, false, 0, 40, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct LabelCase {
  const char* name;
  float multiplier;
  std::string label;
};

class WinMultiplierLabel : public WinScreenTest, public ::testing::WithParamInterface<LabelCase> {};

TEST_P(WinMultiplierLabel, ShowsTheMultiplierAsAWholeNumber) {
  config_.value = Multiplier(true, GetParam().multiplier, 1);
  EXPECT_EQ(Enter().coinsMultiplierLabel->text(), GetParam().label);
}

// Rounds to the nearest whole number with halves going up: 2.5 gives 3, where truncation or
// rounding to even would give 2, and 1.4 gives 1.
INSTANTIATE_TEST_SUITE_P(Rounding, WinMultiplierLabel,
                         ::testing::Values(LabelCase{"Whole", 3.0f, "Get x3"}, LabelCase{"Half", 2.5f, "Get x3"},
                                           LabelCase{"Below", 1.4f, "Get x1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WinScreenTest, TheMultiplierLabelIsSetEvenWhenTheOfferIsHidden) {
  // A threshold of 0 is met, so the disabled flag alone hides the offer.
  config_.value = Multiplier(false, 3, 0);
  WinGameplayScreen& screen = Enter();
  EXPECT_FALSE(OfferShown(screen));
  EXPECT_EQ(screen.coinsMultiplierLabel->text(), "Get x3");
}

TEST_F(WinScreenTest, ShowsTheWinCoinsAndAfterTheAdTheTotalWithoutTheOffer) {
  WinGameplayScreen& screen = Enter(10, 10);
  EXPECT_EQ(screen.coinsLabel->text(), "+ 10");
  EXPECT_TRUE(OfferShown(screen));
  // Stands for the end of an ad: 10 for the win plus 10 for the ad gives "+ 20", and the offer
  // goes away in the same call.
  presenter_.HandleAdWatched();
  EXPECT_EQ(screen.coinsLabel->text(), "+ 20");
  EXPECT_FALSE(OfferShown(screen));
}

TEST_F(WinScreenTest, TheLevelCaptionShowsTheFinishedLevelsAndHidesAtZero) {
  WinGameplayScreen& screen = Enter();
  EXPECT_TRUE(screen.levelTab->activeSelf());
  EXPECT_EQ(screen.levelLabel->text(), "Level 12");
  // Zero hides the whole tab, not just its text, and a later positive level has to bring it back.
  screen.SetLevelLabel(0);
  EXPECT_FALSE(screen.levelTab->activeSelf());
  screen.SetLevelLabel(3);
  EXPECT_TRUE(screen.levelTab->activeSelf());
  EXPECT_EQ(screen.levelLabel->text(), "Level 3");
}

TEST_F(WinScreenTest, EachButtonGivesFeedbackThenItsEventAndCollectStillWorksAfterTheAd) {
  std::vector<std::string> seen;
  const engine::Subscription collect =
      presenter_.CollectClicked.Subscribe([&] { seen.push_back("collect after " + audio_.played.back()); });
  const engine::Subscription watch = presenter_.WatchAdClicked.Subscribe([&] { seen.push_back("watch"); });
  WinGameplayScreen& screen = Enter();
  // Opening has already recorded sounds such as "LevelWinBanner"; clearing them leaves only what
  // the taps cause.
  audio_.played.clear();
  Tap(screen.watchAdButton->button);
  presenter_.HandleAdWatched();
  Tap(screen.collectButton);
  EXPECT_EQ(seen, (std::vector<std::string>{"watch", "collect after ForwardButtonPressed"}));
  EXPECT_EQ(audio_.Count("ForwardButtonPressed"), 2);
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 2);
}

TEST_F(WinScreenTest, TheWinJingleFollowsTheBannerAfterFourHundredMilliseconds) {
  // The Enter helper is avoided because its 20 frames would use up 0.33 s of the 0.4 s delay.
  presenter_.SetCoinsRewards(10, 10);
  Await(presenter_.Enter());
  EXPECT_EQ(audio_.played, (std::vector<std::string>{"StopMusic", "LevelWinBanner"}));
  loop_.StepFrames(18, 1.0 / 60);  // 0.3 s
  EXPECT_EQ(audio_.Count("LevelWin"), 0);
  // Thirty frames since Enter completed make 0.5 s, past the delay, and the count of 1 also rules
  // out a repeated jingle.
  loop_.StepFrames(12, 1.0 / 60);
  EXPECT_EQ(audio_.Count("LevelWin"), 1);
}

TEST_F(WinScreenTest, ExitAfterTheViewWasDestroyedCompletesAtOnceAndReleasesTheHandle) {
  engine::Object::Destroy(&Enter().gameObject());
  loop_.StepFrames(1, 1.0 / 60);
  // After the frame in which the view goes, the presenter must report null and not a stale
  // pointer; the check of Exit below depends on that state.
  ASSERT_EQ(presenter_.ScreenInstance(), nullptr);
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
  EXPECT_EQ(handles_.WinScreenHandle->Instance(), nullptr);
}

}  // namespace
}  // namespace level::screens::testing

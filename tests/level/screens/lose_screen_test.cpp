/*
 * Tests the lose screen's presenter from labels to taps to teardown, using recording doubles for
 * analytics, audio and haptics. A tap travels from the view's button through the presenter, which
 * reports and gives feedback before raising its own event, and the tests subscribe to that
 * presenter event. The remaining tests cover Exit with no view present and a second Enter after an
 * Exit, where the old view must no longer reach the presenter's subscribers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/ui/text_label.h"
#include "level/screens/lose_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "screens_fixture.h"
#include "support/fixed_user_progression.h"

namespace level::screens::testing {
namespace {

class LoseScreenTest : public ScreensTest {
 protected:
  LoseScreenTest() {
    RegisterLoseGameplayScreenPrefab();
    // Set before any test calls Enter, so the title is expected to read "Level 12".
    progression_.SetCurrentLevel(12);
  }

  // May be called again after an Exit; the reference it returns belongs to the current view and
  // dies with it.
  LoseGameplayScreen& Enter() {
    Await(presenter_.Enter());
    loop_.StepFrames(20, 1.0 / 60);
    return *presenter_.ScreenInstance();
  }

  test_support::FixedUserProgression progression_;
  puzzle::testing::RecordingAnalytics analytics_;
  puzzle::testing::RecordingAudio audio_;
  puzzle::testing::RecordingHaptics haptics_;
  CoinsPerLevel coins_;
  LoseGameplayScreenPresenter presenter_{camera_, handles_, progression_, analytics_, audio_, haptics_, coins_};
};

TEST_F(LoseScreenTest, ShowsTheLostLevelAndWhatItsWinPays) {
  LoseGameplayScreen& screen = Enter();
  EXPECT_EQ(screen.titleLabel->text(), "Level 12");
  EXPECT_EQ(screen.rewardLabel->text(), "60");
}

struct LoseTapCase {
  const char* name;
  bool tryAgain;  // else close
  std::string interaction, sound;
};

class LoseTaps : public LoseScreenTest, public ::testing::WithParamInterface<LoseTapCase> {};

TEST_P(LoseTaps, ReportTheTapToAnalyticsAndGiveFeedbackBeforeTheStateIsTold) {
  const LoseTapCase& c = GetParam();
  std::vector<std::string> atEvent;
  int other = 0;
  // Copies the recordings from inside the event handler, so feedback given after the event is
  // missing from the copy. For TryAgain it must hold "interaction 11 8", "ForwardButtonPressed"
  // and "1". The lists are joined in a fixed order, so the order of analytics, sound and haptic
  // among themselves is not tested.
  const auto record = [&] {
    atEvent = analytics_.calls;
    atEvent.insert(atEvent.end(), audio_.played.begin(), audio_.played.end());
    atEvent.push_back(std::to_string(haptics_.Count(device::GlimoHapticType::ButtonTap)));
  };
  // Both events are subscribed, but only the one the case taps counts as mine; the other merely
  // bumps the counter, which has to stay 0.
  const auto on = [&](bool mine) {
    if (mine) {
      record();
    } else {
      ++other;
    }
  };
  const engine::Subscription tryAgain = presenter_.TryAgainClicked.Subscribe([&] { on(c.tryAgain); });
  const engine::Subscription close = presenter_.CloseClicked.Subscribe([&] { on(!c.tryAgain); });
  LoseGameplayScreen& screen = Enter();
  Tap(c.tryAgain ? screen.tryAgainButton : screen.closeButton);
  EXPECT_EQ(atEvent, (std::vector<std::string>{c.interaction, c.sound, "1"}));
  EXPECT_EQ(other, 0);
}

INSTANTIATE_TEST_SUITE_P(Buttons, LoseTaps,
                         ::testing::Values(LoseTapCase{"TryAgain", true, "interaction 11 8", "ForwardButtonPressed"},
                                           LoseTapCase{"Close", false, "interaction 11 9", "BackButtonPressed"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers two ways of having no view: Exit before the first Enter, and Exit after the view's object
// was destroyed from outside. The frame after Destroy lets the removal take effect.
TEST_F(LoseScreenTest, ExitWithoutAViewOnlyReleasesTheHandle) {
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
  engine::Object::Destroy(&Enter().gameObject());
  loop_.StepFrames(1, 1.0 / 60);
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
  EXPECT_EQ(handles_.LoseScreenHandle->Instance(), nullptr);
}

TEST_F(LoseScreenTest, EachEnterAfterAnExitBuildsAFreshViewAndTheOldOneNoLongerReports) {
  LoseGameplayScreen& first = Enter();
  const engine::ObjectRef<LoseGameplayScreen> firstRef(&first);
  int taps = 0;
  // Subscribed to the presenter rather than a view, so this one subscription spans both visits.
  const engine::Subscription tryAgain = presenter_.TryAgainClicked.Subscribe([&] { ++taps; });
  // Deliberately not awaited yet: the first view still exists while it closes, so its event can be
  // raised on the next line.
  const engine::Task<> exit = presenter_.Exit();
  first.TryAgainButtonClicked.Raise();  // closing, already detached
  Await(exit);
  EXPECT_FALSE(firstRef);
  LoseGameplayScreen& second = Enter();
  EXPECT_NE(&second, firstRef.get());
  Tap(second.tryAgainButton);
  // The raise on the closing view adds 0 and the tap on the second adds 1. A result of 2 would
  // mean the first view was still attached.
  EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace level::screens::testing

/*
 * Exercises the top bar presenter with recording doubles: the level label, the coins widget, the
 * settings and shop buttons, and teardown. Entering binds the coins presenter to the screen's
 * widget and starts following the level progression; exiting ends both. The button tests subscribe
 * to a trigger, open the bar, step past the opening, click, and compare what was recorded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/text_label.h"
#include "level/level_progression.h"
#include "level/screens/top_bar_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "puzzle/powerups/power_up_doubles.h"
#include "screens_fixture.h"

namespace level::screens::testing {
namespace {

// Every call and the widget it was bound to.
class RecordingCoinsPresenter final : public meta::CoinsWidgetPresenter {
 public:
  engine::Task<> Enter(meta::CoinsWidget* widget) override {
    calls.push_back("enter");
    bound = widget;
    if (widget != nullptr) widget->SetCoins(1250);
    return engine::Task<>::CompletedTask();
  }
  engine::Task<> Exit() override {
    calls.push_back("exit");
    return engine::Task<>::CompletedTask();
  }
  void Dispose() override { calls.push_back("dispose"); }

  // One list for all three methods, so tests can compare their order as well as their number.
  std::vector<std::string> calls;
  meta::CoinsWidget* bound = nullptr;
};

class TopBarTest : public ScreensTest {
 protected:
  TopBarTest() {
    RegisterTopBarGameplayScreenPrefab();
    progression_.SetLevelNumber(7);
  }
  // Callable only while the bar is open, since it reads the label from the live screen.
  [[nodiscard]] std::string LevelText() const { return presenter_.ScreenInstance()->levelLabel->text(); }

  LevelProgression progression_;
  RecordingCoinsPresenter coins_;
  app::SettingsGameplayTrigger settings_;
  app::GlimoShopTrigger shop_;
  puzzle::testing::RecordingAudio audio_;
  puzzle::testing::RecordingHaptics haptics_;
  puzzle::testing::RecordingAnalytics analytics_;
  // Built from the members above, which therefore have to be declared before it.
  TopBarGameplayScreenPresenter presenter_{
      handles_, {camera_, safeArea_, progression_, coins_, settings_, shop_, audio_, haptics_, analytics_}};
};

TEST_F(TopBarTest, TheLabelShowsTheLevelAndFollowsItsChangesWhileOpen) {
  Await(presenter_.Enter());
  EXPECT_EQ(LevelText(), "Level 7");
  // No frame passes before the next check, so the label must change within this call.
  progression_.SetLevelNumber(12);
  EXPECT_EQ(LevelText(), "Level 12");
  EXPECT_EQ(coins_.bound, presenter_.ScreenInstance()->CoinsWidget());
  EXPECT_EQ(presenter_.ScreenInstance()->coinsWidget->amountLabel->text(), "1250");
  Await(presenter_.Exit());
  progression_.SetLevelNumber(13);  // reaches no screen
  EXPECT_EQ(coins_.calls, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(TopBarTest, SettingsTapPlaysTheSoundTheHapticAndFiresTheTrigger) {
  int fired = 0;
  const engine::Subscription s = settings_.Fired.Subscribe([&] { ++fired; });
  Await(presenter_.Enter());
  loop_.StepFrames(20, 1.0 / 60);
  engine::PointerEventData data;
  presenter_.ScreenInstance()->settingsButton->OnPointerClick(data);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(audio_.played, std::vector<std::string>{"ForwardButtonPressed"});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
  EXPECT_EQ(settings_.DisplayName(), "gameplay-settings");
}

TEST_F(TopBarTest, BuyCoinsTapReportsTheStoreAndFiresTheShopTrigger) {
  int fired = 0;
  const engine::Subscription s = shop_.Fired.Subscribe([&] { ++fired; });
  Await(presenter_.Enter());
  // A third of a second takes the bar past its opening before the click.
  loop_.StepFrames(20, 1.0 / 60);
  engine::PointerEventData data;
  presenter_.ScreenInstance()->coinsWidget->purchaseButton->OnPointerClick(data);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(analytics_.calls, std::vector<std::string>{"store GameScreen"});
}

// Exit is passed on to the coins presenter even when no screen was opened, so its implementations
// must accept an Exit with no Enter before it. Dispose then adds only its own call, not a second
// exit.
TEST_F(TopBarTest, ExitWithoutEnterStillUnbindsTheCoinsAndDisposeReleasesThem) {
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
  presenter_.Dispose();
  EXPECT_EQ(coins_.calls, (std::vector<std::string>{"exit", "dispose"}));
}

}  // namespace
}  // namespace level::screens::testing

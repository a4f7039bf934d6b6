/*
 * Checks the settings popup through its presenter: how the stored record appears on opening, what
 * a tap on a switch or button sets off, when the developer button is visible, and what Exit does
 * once the view is gone. A typical test prepares the doubles, opens the screen with Enter, lets it
 * settle, taps a control and reads the recorded sounds, haptics and events. Switches and buttons
 * are table-driven, with member pointers picking the control, so one test body serves several
 * rows.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/game_object.h"
#include "level/screens/settings_gameplay_screen_presenter.h"
#include "puzzle/doubles/recording_audio.h"
#include "puzzle/doubles/recording_haptics.h"
#include "screens_fixture.h"
#include "support/fake_app_info.h"

namespace level::screens::testing {
namespace {

using Toggle = SettingsGameplayScreen::Toggle;
using Button = SettingsGameplayScreen::Button;

class SettingsScreenTest : public ScreensTest {
 protected:
  SettingsScreenTest() {
    RegisterSettingsGameplayScreenPrefab();
    // FakeDebugService starts out initialized, so with this set the developer button is shown
    // unless a test changes one of the two.
    appInfo_.debugMode = true;
  }

  // Returns once Enter's task is done, which can be before the opening animation ends; tests that
  // tap call Settle first. The reference is good only until the screen is destroyed.
  SettingsGameplayScreen& Enter() {
    Await(presenter_.Enter());
    return *presenter_.ScreenInstance();
  }
  // Twenty frames, a third of a second, to let the opening or a switch's movement run out.
  void Settle() { loop_.StepFrames(20, 1.0 / 60); }
  // The knob's place: right of the centre when on.
  static float Knob(const Toggle& toggle) {
    // Looks at direct children only. If none is called "Knob", the test is marked as failed and
    // gets 0, which matches neither end, -34 or 34.
    for (engine::Transform* child : toggle.gameObject().transform().children())
      if (child->gameObject().name() == "Knob") return static_cast<engine::RectTransform*>(child)->anchoredPosition().x;
    ADD_FAILURE() << "no knob";
    return 0;
  }

  FakeDebugService debug_;
  test_support::FakeAppInfo appInfo_;
  puzzle::testing::RecordingAudio audio_;
  puzzle::testing::RecordingHaptics haptics_;
  // Takes the doubles declared above, so it must stay below them: members are constructed in
  // declaration order.
  SettingsGameplayScreenPresenter presenter_{camera_, debug_, handles_, appInfo_, audio_, haptics_, safeArea_};
};

TEST_F(SettingsScreenTest, OpeningShowsTheRecordAtOnceWithoutReportingAChange) {
  int changes = 0;
  const engine::Subscription changed = presenter_.AppSettingsChanged.Subscribe([&](const auto&) { ++changes; });
  // A mixed record, so a screen that ignored it and showed all switches on or all off would fail.
  presenter_.SetAppSettingsData({false, true, false});
  SettingsGameplayScreen& screen = Enter();
  EXPECT_FALSE(screen.soundToggle->IsOn());
  EXPECT_TRUE(screen.musicToggle->IsOn());
  EXPECT_FALSE(screen.hapticsToggle->IsOn());
  // No animation: one frame puts the knobs at their ends.
  loop_.StepFrames(1, 1.0 / 60);
  EXPECT_FLOAT_EQ(Knob(*screen.soundToggle), -34);
  EXPECT_FLOAT_EQ(Knob(*screen.musicToggle), 34);
  Settle();
  // Filling the switches from the record must not pass for a tap: no event, sound or haptic, even
  // after the screen has settled.
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(audio_.played.empty());
  EXPECT_TRUE(haptics_.triggered.empty());
}

// Pairs a switch with the record field it has to write, so crossed wiring between two switches
// fails.
struct SwitchCase {
  const char* name;
  Toggle* SettingsGameplayScreen::*toggle;
  bool app::AppSettingsData::*field;
};

class SettingsSwitches : public SettingsScreenTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitches, ATapWritesTheRecordGivesFeedbackAndReportsThatSameRecord) {
  // Addresses are collected instead of copies, so the test can show that the event carries the
  // screen's current record itself.
  std::vector<const app::AppSettingsData*> reported;
  const engine::Subscription changed =
      presenter_.AppSettingsChanged.Subscribe([&](const app::AppSettingsData& data) { reported.push_back(&data); });
  SettingsGameplayScreen& screen = Enter();
  Settle();
  Tap(screen.*GetParam().toggle);
  Settle();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(reported[0], &screen.CurrentAppSettingsData());
  EXPECT_FALSE(reported[0]->*GetParam().field);
  app::AppSettingsData others = app::DataConstants::DefaultAppSettingsData();
  // Only the tapped field may differ from the defaults. For Music, the expected record is the
  // default one with musicEnabled false.
  others.*GetParam().field = false;
  EXPECT_EQ(*reported[0], others);
  EXPECT_EQ(audio_.played, std::vector<std::string>{"ForwardButtonPressed"});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitches,
    ::testing::Values(SwitchCase{"Sound", &SettingsGameplayScreen::soundToggle, &app::AppSettingsData::soundEnabled},
                      SwitchCase{"Music", &SettingsGameplayScreen::musicToggle, &app::AppSettingsData::musicEnabled},
                      SwitchCase{"Haptics", &SettingsGameplayScreen::hapticsToggle,
                                 &app::AppSettingsData::hapticsEnabled}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreenTest, TheChangedRecordStaysWithThePresenterForTheNextVisit) {
  SettingsGameplayScreen& screen = Enter();
  Settle();
  Tap(screen.soundToggle);
  Settle();
  Await(presenter_.Exit());
  // This Enter makes a new screen, so the switch can be off only because the presenter kept the
  // record.
  EXPECT_FALSE(Enter().soundToggle->IsOn());
}

struct ButtonCase {
  const char* name;
  Button* SettingsGameplayScreen::*button;
  std::string event, sound;
};

class SettingsButtons : public SettingsScreenTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(SettingsButtons, EachButtonGivesItsSoundTheHapticAndItsEvent) {
  // The listeners share one list that is compared whole, so a button that also raised another
  // button's event would fail.
  std::vector<std::string> events;
  const engine::Subscription close = presenter_.CloseClicked.Subscribe([&] { events.push_back("close"); });
  const engine::Subscription menu = presenter_.ReturnToMenuClicked.Subscribe([&] { events.push_back("menu"); });
  const engine::Subscription restart = presenter_.RestartLevelClicked.Subscribe([&] { events.push_back("restart"); });
  SettingsGameplayScreen& screen = Enter();
  Settle();
  Tap(screen.*GetParam().button);
  EXPECT_EQ(events, std::vector<std::string>{GetParam().event});
  EXPECT_EQ(audio_.played, std::vector<std::string>{GetParam().sound});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
}

// The close button and the background behind it share one event and the back sound; returning to
// the menu and restarting use the forward sound.
INSTANTIATE_TEST_SUITE_P(
    Buttons, SettingsButtons,
    ::testing::Values(
        ButtonCase{"Close", &SettingsGameplayScreen::closeButton, "close", "BackButtonPressed"},
        ButtonCase{"Background", &SettingsGameplayScreen::backgroundCloseButton, "close", "BackButtonPressed"},
        ButtonCase{"ReturnToMenu", &SettingsGameplayScreen::returnToMenuButtonDuo, "menu", "ForwardButtonPressed"},
        ButtonCase{"Restart", &SettingsGameplayScreen::restartLevelButton, "restart", "ForwardButtonPressed"}),
    [](const auto& info) { return std::string(info.param.name); });

struct DebugCase {
  const char* name;
  bool initialized, debugMode, shown;
};

class SettingsDebugButton : public SettingsScreenTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(SettingsDebugButton, ShowsOnlyWhenTheMenuIsBuiltInDebugModeAndOpensIt) {
  // Both answers are set before Enter because the button's visibility is checked right after it.
  // The button needs both: with either one false it stays hidden.
  debug_.initialized = GetParam().initialized;
  appInfo_.debugMode = GetParam().debugMode;
  SettingsGameplayScreen& screen = Enter();
  EXPECT_EQ(screen.cheatsButton->gameObject().activeSelf(), GetParam().shown);
  if (!GetParam().shown) return;
  Settle();
  Tap(screen.cheatsButton);
  EXPECT_EQ(debug_.menuOpened, 1);
}

INSTANTIATE_TEST_SUITE_P(Visibility, SettingsDebugButton,
                         ::testing::Values(DebugCase{"DebugBuild", true, true, true},
                                           DebugCase{"NotDebugMode", true, false, false},
                                           DebugCase{"MenuNotBuilt", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsScreenTest, ExitAfterTheViewWasDestroyedOnlyReleasesTheHandle) {
  engine::Object::Destroy(&Enter().gameObject());
  // A frame lets the destruction take effect. With no view left to close, Exit must complete at
  // once and still clear the handle.
  loop_.StepFrames(1, 1.0 / 60);
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
  EXPECT_EQ(handles_.SettingsScreenHandle->Instance(), nullptr);
}

}  // namespace
}  // namespace level::screens::testing

/*
 * Runs the lobby's settings overlay through its real state, presenter, service and file, and
 * checks what the player sees, hears and finds saved. Opening loads the record into the switches;
 * a tapped switch changes the record, and the change travels from screen to presenter to state to
 * service, which writes it and updates audio and haptics. Closing plays the back sound, removes
 * the screen and fires forward_, which the fixture counts; leaving the state is up to the test.
 * Records and device values are set before Open, as the screen is filled while opening.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/api/app_triggers.h"
#include "app/api/data_constants.h"
#include "app/states/settings_meta_state.h"
#include "engine/runtime/game_object.h"
#include "engine/ui/clipboard.h"
#include "foundation/persistent_data_source.h"
#include "level/screens/screen_doubles.h"
#include "meta/services/app_settings_service.h"
#include "meta/settings/settings_meta_screen_presenter.h"
#include "settings_fixture.h"
#include "support/fake_app_info.h"

namespace meta::testing {
namespace {

using app::AppSettingsData;
using Toggle = SettingsMetaScreen::Toggle;

// The lobby's settings overlay as the app runs it: the state loads the
// saved record, hands it over and saves every change through the real
// settings service.
class SettingsMetaScreenTest : public SettingsScreensTest {
 protected:
  SettingsMetaScreenTest() {
    appInfo_.version = "1.2.3";
    appInfo_.buildNumber = "45";
    appInfo_.idfv = "6F9619FF-8B86-D011-B42D-00C04FC964FF";
    forwarded_ = forward_.Fired.Subscribe([this] { ++forwards_; });
  }

  // Writes the record as an earlier run left it.
  void SaveBefore(const AppSettingsData& data) {
    ASSERT_FALSE(source_->Save(data).IsError());
    // The audio double must know the earlier switches as well, since whether a tap is heard
    // depends on them. The order is music, then sound.
    audio_.UpdateAudioSettings(data.musicEnabled, data.soundEnabled);
  }
  // The reference is good until the screen closes; a later opening builds a new one.
  SettingsMetaScreen& Open() {
    Await(state_.Enter());
    Settle();
    return *presenter_.ScreenInstance();
  }
  // Returns a null value when nothing has been written, so a caller can tell a missing file from a
  // record with is_object().
  [[nodiscard]] nlohmann::json SavedRecord() const {
    const std::string text = Saved(app::DataConstants::AppSettingsDataPath);
    return text.empty() ? nlohmann::json() : nlohmann::json::parse(text);
  }

  std::shared_ptr<Calmorren::Data::PersistentDataSource<AppSettingsData>> source_ =
      std::make_shared<Calmorren::Data::PersistentDataSource<AppSettingsData>>(
          app::DataConstants::AppSettingsDataPath, app::DataConstants::DefaultAppSettingsData());
  level::screens::testing::FakeDebugService debug_;
  test_support::FakeAppInfo appInfo_;
  RecordingZendesk zendesk_;
  flow::AssetSource<SettingsMetaScreen> handle_ =
      flow::AssetSource<SettingsMetaScreen>::FromKey(std::string(kSettingsMetaScreenPrefab));
  SettingsMetaScreenPresenter presenter_{
      handle_,
      {camera_, appInfo_, debug_, zendesk_, audio_, haptics_},
      SettingsLinks{"https://calmorren.com/terms-of-service", "https://calmorren.com/privacy-policy"}};
  services::AppSettingsService settingsService_{source_, audio_, haptics_};
  Calmorren::Game::ForwardTrigger forward_;
  app::SettingsMetaState state_{forward_, presenter_, *source_, settingsService_};
  engine::Subscription forwarded_;
  int forwards_ = 0;
};

class SettingsOpening : public SettingsMetaScreenTest, public ::testing::WithParamInterface<AppSettingsData> {};

TEST_P(SettingsOpening, ShowsTheSavedSwitchesWithoutAChangeASoundOrAHaptic) {
  SaveBefore(GetParam());
  const std::string before = Saved(app::DataConstants::AppSettingsDataPath);
  int changes = 0;
  // Subscribed before Open, so a change reported while the switches are being set would be
  // counted.
  const engine::Subscription changed =
      presenter_.app::ISettingsMetaScreenPresenter::AppSettingsChanged.Subscribe([&](const auto&) { ++changes; });
  SettingsMetaScreen& screen = Open();
  EXPECT_EQ(screen.soundToggle->IsOn(), GetParam().soundEnabled);
  EXPECT_EQ(screen.musicToggle->IsOn(), GetParam().musicEnabled);
  EXPECT_EQ(screen.hapticsToggle->IsOn(), GetParam().hapticsEnabled);
  EXPECT_EQ(changes, 0);
  EXPECT_TRUE(audio_.heard.empty());
  EXPECT_TRUE(haptics_.triggered.empty());
  EXPECT_EQ(Saved(app::DataConstants::AppSettingsDataPath), before);
}

// The first two records are opposites, so each switch is seen both on and off.
INSTANTIATE_TEST_SUITE_P(Records, SettingsOpening,
                         ::testing::Values(AppSettingsData{false, true, false}, AppSettingsData{true, false, true},
                                           AppSettingsData{true, true, true}));

struct SwitchCase {
  const char* name;
  Toggle* settings::BaseSettingsScreen::*toggle;
  AppSettingsData before, after;
  // What the player hears for the tap: it plays under the old settings.
  std::vector<std::string> heard;
};

class SettingsSwitches : public SettingsMetaScreenTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(SettingsSwitches, ATapSavesTheRecordWithFeedbackUnderTheOldSettings) {
  SaveBefore(GetParam().before);
  SettingsMetaScreen& screen = Open();
  Tap(screen.*GetParam().toggle);
  Settle();
  const nlohmann::json saved = SavedRecord();
  ASSERT_TRUE(saved.is_object());
  // The fallback is the opposite of the expected value, so a missing key fails: with true
  // expected, an absent key yields false.
  EXPECT_EQ(saved.value("sound_enabled", !GetParam().after.soundEnabled), GetParam().after.soundEnabled);
  EXPECT_EQ(saved.value("music_enabled", !GetParam().after.musicEnabled), GetParam().after.musicEnabled);
  EXPECT_EQ(saved.value("haptics_enabled", !GetParam().after.hapticsEnabled), GetParam().after.hapticsEnabled);
  EXPECT_EQ(screen.AppSettingsData(), GetParam().after);
  EXPECT_EQ(audio_.heard, GetParam().heard);
  // The double counts the request even when the record has haptics off, as in MusicOff and
  // HapticsOn.
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
  // second is the sound switch; it has the new value although the tap was heard under the old one.
  EXPECT_EQ(audio_.switches->second, GetParam().after.soundEnabled);
}

// SoundOff is still heard, because the tap plays before the new record is applied; SoundOn is
// silent for the same reason.
INSTANTIATE_TEST_SUITE_P(
    Switches, SettingsSwitches,
    ::testing::Values(
        SwitchCase{"SoundOff",
                   &settings::BaseSettingsScreen::soundToggle,
                   {true, true, true},
                   {false, true, true},
                   {"ForwardButtonPressed"}},
        SwitchCase{"SoundOn", &settings::BaseSettingsScreen::soundToggle, {false, true, true}, {true, true, true}, {}},
        SwitchCase{"MusicOff",
                   &settings::BaseSettingsScreen::musicToggle,
                   {true, true, false},
                   {true, false, false},
                   {"ForwardButtonPressed"}},
        SwitchCase{"HapticsOn",
                   &settings::BaseSettingsScreen::hapticsToggle,
                   {true, false, false},
                   {true, false, true},
                   {"ForwardButtonPressed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsMetaScreenTest, TheFooterShowsTheVersionAndBuildAndCopiesTheDeviceId) {
  SettingsMetaScreen& screen = Open();
  EXPECT_EQ(screen.version->text(), "1.2.3 (45)");
  EXPECT_EQ(screen.idfv->text(), appInfo_.idfv);
  Tap(screen.idfvButton);
  EXPECT_EQ(loop_.Service<engine::Clipboard>().text(), "IDFV: 6F9619FF-8B86-D011-B42D-00C04FC964FF");
}

TEST_F(SettingsMetaScreenTest, WithoutADeviceIdTheCopyIsThePrefixAlone) {
  // Cleared before Open, since the label is filled while the screen opens.
  appInfo_.idfv.clear();
  SettingsMetaScreen& screen = Open();
  EXPECT_EQ(screen.idfv->text(), "");
  Tap(screen.idfvButton);
  EXPECT_EQ(loop_.Service<engine::Clipboard>().text(), "IDFV: ");
}

struct DebugCase {
  const char* name;
  bool initialized, debugMode, shown;
};

class SettingsDebugButton : public SettingsMetaScreenTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(SettingsDebugButton, ShowsOnlyOnceTheMenuIsBuiltInDebugMode) {
  debug_.initialized = GetParam().initialized;
  appInfo_.debugMode = GetParam().debugMode;
  SettingsMetaScreen& screen = Open();
  EXPECT_EQ(screen.CheatsButton->gameObject().activeSelf(), GetParam().shown);
  if (GetParam().shown) {
    Tap(screen.CheatsButton);
    EXPECT_EQ(debug_.menuOpened, 1);
    // The menu opens without a tap sound or haptic.
    EXPECT_TRUE(audio_.heard.empty());
    EXPECT_TRUE(haptics_.triggered.empty());
  }
}

// The four rows cover both conditions in full: the button shows when the menu is built and debug
// mode is on, and in no other case.
INSTANTIATE_TEST_SUITE_P(Visibility, SettingsDebugButton,
                         ::testing::Values(DebugCase{"DebugBuild", true, true, true},
                                           DebugCase{"NotDebugMode", true, false, false},
                                           DebugCase{"MenuNotBuilt", false, true, false},
                                           DebugCase{"Neither", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsMetaScreenTest, QuickTapsOnTheVersionReachTheMenuEvenWithTheButtonHidden) {
  appInfo_.debugMode = false;
  SettingsMetaScreen& screen = Open();
  // The count comes from the screen's own setting, and 0.1 seconds pass between taps, so they are
  // separate yet close enough to count as a run.
  for (int i = 0; i < screen.debugWindowOpener->requiredTaps; ++i) {
    Tap(screen.debugWindowOpener);
    loop_.StepFrame(0.1);
  }
  EXPECT_EQ(debug_.menuOpened, 1);
}

struct CloseCase {
  const char* name;
  SettingsMetaScreen::Button* SettingsMetaScreen::*button;
};

class SettingsClosing : public SettingsMetaScreenTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(SettingsClosing, ClosesWithTheBackSoundThenMovesOn) {
  SettingsMetaScreen& screen = Open();
  Tap(screen.*GetParam().button);
  // Sound and haptic are checked before any frame has run, so they have to come with the tap
  // itself; the forward trigger is looked at after the closing frames.
  EXPECT_EQ(audio_.heard, std::vector<std::string>{"BackButtonPressed"});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
  Settle();
  EXPECT_EQ(forwards_, 1);
  EXPECT_EQ(presenter_.ScreenInstance(), nullptr);
  // The handle has to be empty too, so the next opening loads a new instance.
  EXPECT_EQ(handle_.Instance(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Buttons, SettingsClosing,
                         ::testing::Values(CloseCase{"Close", &SettingsMetaScreen::closeButton},
                                           CloseCase{"Backdrop", &SettingsMetaScreen::backgroundCloseButton}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsMetaScreenTest, ReopeningBuildsANewScreenFromTheSavedRecord) {
  // A pointer that must not be used once the closing has settled.
  SettingsMetaScreen* first = &Open();
  // The default record has sound and music on, so one tap turns sound off, and that is saved.
  Tap(first->soundToggle);
  Settle();
  Tap(first->closeButton);
  Settle();
  // Closing removed the screen but left the state entered; Exit ends it before the second Enter.
  Await(state_.Exit());
  ASSERT_EQ(presenter_.ScreenInstance(), nullptr);
  SettingsMetaScreen& second = Open();
  EXPECT_FALSE(second.soundToggle->IsOn());
  EXPECT_TRUE(second.musicToggle->IsOn());
  EXPECT_NE(second.version->text(), "");
}

TEST_F(SettingsMetaScreenTest, HelpCentreOpensTheSupportDeskWithFeedback) {
  SettingsMetaScreen& screen = Open();
  Tap(screen.helpCenterButton);
  EXPECT_EQ(zendesk_.helpCenterOpened, 1);
  EXPECT_EQ(audio_.heard, std::vector<std::string>{"ForwardButtonPressed"});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
}

TEST_F(SettingsMetaScreenTest, TheLegalLinksGiveNoFeedbackAndLeaveTheScreenOpen) {
  SettingsMetaScreen& screen = Open();
  Tap(screen.termsAndConditionsButton);
  Tap(screen.privacyPolicyButton);
  EXPECT_TRUE(audio_.heard.empty());
  EXPECT_TRUE(haptics_.triggered.empty());
  EXPECT_EQ(presenter_.ScreenInstance(), &screen);
}

TEST_F(SettingsMetaScreenTest, ExitAfterTheScreenWasDestroyedDoesNothing) {
  SettingsMetaScreen& screen = Open();
  engine::Object::Destroy(&screen.gameObject());
  loop_.StepFrame(1.0 / 60);
  // No frames follow, so the task must already be complete when Exit returns.
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
}

// A screen without a music switch binds sound and haptics only and keeps
// the record's music value.
TEST_F(SettingsMetaScreenTest, AScreenWithoutMusicKeepsTheRecordsMusicValue) {
  SettingsMetaScreen& screen = Open();
  // Kept aside so that the switch can still be tapped after the screen has lost its pointer to it.
  Toggle* music = screen.musicToggle;
  screen.musicToggle = nullptr;
  AppSettingsData data{true, false, true};
  std::vector<AppSettingsData> reported;
  const engine::Subscription changed =
      screen.AppSettingsChanged.Subscribe([&](const AppSettingsData& record) { reported.push_back(record); });
  // The screen works on this very record: the sound tap below changes data, though the test never
  // assigns it. The record therefore has to outlive the screen's use of it.
  screen.SetAppSettingsData(data);
  // Run by hand after the opening, so the bindings are made anew without a music switch.
  screen.Initialize();
  Tap(music);
  Tap(screen.soundToggle);
  Settle();
  // Two taps, one report: the music tap is not bound, and the sound tap turns {true, false, true}
  // into {false, false, true}.
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_EQ(data, (AppSettingsData{false, false, true}));
}

}  // namespace
}  // namespace meta::testing

namespace meta::testing {
namespace {

TEST_F(SettingsMetaScreenTest, ADoubleTapOnCloseLeavesOnce) {
  SettingsMetaScreen& screen = Open();
  Tap(screen.closeButton);
  // A single frame lies between the taps, so the second lands while the closing is still under
  // way; the state must move on once.
  loop_.StepFrame(1.0 / 60);
  Tap(screen.closeButton);
  Settle();
  EXPECT_EQ(forwards_, 1);
}

}  // namespace
}  // namespace meta::testing

/*
 * Exercises the profile overlay end to end: the state reads the profile from the service and opens
 * the presenter's screen, taps and typing change a working copy, and the save button sends that
 * copy back through the service to the file. The close button and the backdrop drop the copy.
 * These three endings fire menu_, which the fixture counts instead of leaving the state, so a test
 * that reopens the screen must call Close itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/api/app_triggers.h"
#include "app/api/data_constants.h"
#include "app/states/profile_settings_state.h"
#include "engine/runtime/game_object.h"
#include "foundation/memory_data_sources.h"
#include "foundation/persistent_data_source.h"
#include "meta/lobby/portrait_sprites.h"
#include "meta/services/user_profile_service.h"
#include "meta/settings/profile_settings_screen_presenter.h"
#include "settings_fixture.h"

namespace meta::testing {
namespace {

using app::UserProfile;

// The profile overlay as the app runs it: the state opens it with the saved
// profile and saves through the real profile service.
class ProfileSettingsScreenTest : public SettingsScreensTest {
 protected:
  ProfileSettingsScreenTest() {
    menuFired_ = menu_.Fired.Subscribe([this] { ++returns_; });
    // What the lobby's portrait follows.
    profileUpdated_ = profileService_.UserProfileUpdated.Subscribe(
        [this](const UserProfile& profile) { announced_.push_back(profile); });
  }

  // The returned reference belongs to the current opening; after Close, take a new one.
  ProfileSettingsScreen& Open() {
    Await(state_.Enter());
    Settle();
    return *presenter_.Screen();
  }
  // A missing id is reported as a failure, and the first pill is returned because a reference has
  // to refer to something; this needs at least one spawned pill.
  [[nodiscard]] PortraitSelectionPill& Pill(const std::string& id) const {
    for (PortraitSelectionPill* pill : presenter_.Screen()->SpawnedPortraits())
      if (pill->PortraitId() == id) return *pill;
    ADD_FAILURE() << "no pill " << id;
    return *presenter_.Screen()->SpawnedPortraits().front();
  }
  // Collects the ids in spawn order, so comparing with a list of one also proves that no other
  // pill is marked.
  [[nodiscard]] std::vector<std::string> Marked() const {
    std::vector<std::string> marked;
    for (PortraitSelectionPill* pill : presenter_.Screen()->SpawnedPortraits())
      if (pill->IsSelected()) marked.push_back(pill->PortraitId());
    return marked;
  }
  // Parses the file itself rather than asking the service, so a value held in memory alone does
  // not pass. No file gives an empty profile, and so does a file lacking both keys.
  [[nodiscard]] UserProfile SavedProfile() const {
    const std::string text = Saved(app::DataConstants::UserProfileDataPath);
    if (text.empty()) return {};
    const auto json = nlohmann::json::parse(text);
    return {json.value("name", ""), json.value("portrait_id", "")};
  }
  void Close() {
    Settle();
    Await(state_.Exit());
  }

  // The default profile is held by the source and not written at once, which is why an ending
  // without a save can expect no file.
  std::shared_ptr<Calmorren::Data::PersistentDataSource<UserProfile>> profiles_ =
      std::make_shared<Calmorren::Data::PersistentDataSource<UserProfile>>(app::DataConstants::UserProfileDataPath,
                                                                           UserProfile{"Mira", "PortraitDefault"});
  services::UserProfileService profileService_{profiles_};
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<app::PortraitSprites>> portraits_ =
      std::make_shared<Calmorren::Data::InMemoryDataSource<app::PortraitSprites>>(
          app::PortraitSprites{{{"PortraitDefault", "Portraits/PortraitDefault"},
                                {"PortraitFox", "Portraits/PortraitFox"},
                                {"PortraitOwl", "Portraits/PortraitOwl"}}});
  flow::AssetSource<ProfileSettingsScreen> handle_ =
      flow::AssetSource<ProfileSettingsScreen>::FromKey(std::string(kProfileSettingsScreenPrefab));
  ProfileSettingsScreenPresenter presenter_{
      handle_, {portraits_, camera_, safeArea_, audio_, haptics_}, DefaultProfileScreenTabConfigs()};
  app::ReturnToMenuConfirmedTrigger menu_;
  // Declared after the presenter, service and trigger it is built from, since members are
  // constructed in declaration order.
  app::ProfileSettingsState state_{presenter_, profileService_, menu_};
  engine::Subscription menuFired_;
  engine::Subscription profileUpdated_;
  int returns_ = 0;
  std::vector<UserProfile> announced_;
};

TEST_F(ProfileSettingsScreenTest, OpeningShowsTheSavedProfileWithoutReportingAnEdit) {
  int edits = 0;
  // Opened through the presenter and not the state, and settled after subscribing, so an edit
  // reported in the frames after Initialize would be counted.
  Await(presenter_.Initialize(profileService_.GetCurrentUserProfile()));
  const engine::Subscription edited = presenter_.Screen()->NameChanged.Subscribe([&](const auto&) { ++edits; });
  Settle();
  ProfileSettingsScreen& screen = *presenter_.Screen();
  EXPECT_EQ(screen.nameInput->text(), "Mira");
  EXPECT_EQ(screen.nameText->text(), "Mira");
  EXPECT_EQ(screen.previewPortraitImage->sprite(), LoadPortrait("Portraits/PortraitDefault"));
  EXPECT_EQ(screen.currentPortraitImage->sprite(), LoadPortrait("Portraits/PortraitDefault"));
  EXPECT_EQ(Marked(), std::vector<std::string>{"PortraitDefault"});
  EXPECT_TRUE(screen.tabs[0]->IsOn());
  EXPECT_FALSE(screen.tabs[1]->IsOn());
  EXPECT_EQ(edits, 0);
  EXPECT_TRUE(audio_.heard.empty());
}

TEST_F(ProfileSettingsScreenTest, ChoosingAPortraitMovesPreviewAndMarkButNotTheSavedImage) {
  ProfileSettingsScreen& screen = Open();
  Tap(Pill("PortraitFox").button);
  EXPECT_EQ(screen.previewPortraitImage->sprite(), LoadPortrait("Portraits/PortraitFox"));
  EXPECT_EQ(screen.currentPortraitImage->sprite(), LoadPortrait("Portraits/PortraitDefault"));
  EXPECT_EQ(Marked(), std::vector<std::string>{"PortraitFox"});
  EXPECT_EQ(audio_.heard, std::vector<std::string>{"ForwardButtonPressed"});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), 1);
}

struct EndCase {
  const char* name;
  // A pointer to member, so the table can name a button before a screen exists; the test applies
  // it to the open screen.
  ProfileSettingsScreen::Button* ProfileSettingsScreen::*button;
  // The profile in the file afterwards; none when nothing was written.
  std::optional<UserProfile> saved;
  std::string sound;
  int haptics;
};

class ProfileEnding : public ProfileSettingsScreenTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ProfileEnding, OnlySaveWritesTheEditedCopyAndEachReturnsToTheLobby) {
  ProfileSettingsScreen& screen = Open();
  // Two edits in a row: the profile saved later must hold the last text, not the first.
  screen.nameInput->Edit("Mi");
  screen.nameInput->Edit("Milo");
  Tap(Pill("PortraitOwl").button);
  // The portrait tap has left its own sound and haptic, so the records are emptied to count those
  // of the ending alone.
  audio_.heard.clear();
  haptics_.triggered.clear();
  Tap(screen.*GetParam().button);
  EXPECT_EQ(returns_, 1);
  EXPECT_EQ(audio_.heard, std::vector<std::string>{GetParam().sound});
  EXPECT_EQ(haptics_.Count(device::GlimoHapticType::ButtonTap), GetParam().haptics);
  if (GetParam().saved) {
    EXPECT_EQ(SavedProfile(), *GetParam().saved);
    EXPECT_EQ(announced_, std::vector<UserProfile>{*GetParam().saved});
  } else {
    EXPECT_EQ(Saved(app::DataConstants::UserProfileDataPath), "");
    EXPECT_TRUE(announced_.empty());
  }
  Close();
  // The next opening starts from what is saved.
  ProfileSettingsScreen& again = Open();
  // Without a save the fixture's default is expected again, which shows that the discarded name
  // and portrait did not stay in the presenter.
  const UserProfile expected = GetParam().saved.value_or(UserProfile{"Mira", "PortraitDefault"});
  EXPECT_EQ(again.nameInput->text(), expected.name);
  EXPECT_EQ(Marked(), std::vector<std::string>{expected.portraitId});
  EXPECT_EQ(again.currentPortraitImage->sprite(), LoadPortrait("Portraits/" + expected.portraitId));
}

// Save gives the forward sound and a haptic; both ways of closing give the back sound and no
// haptic.
INSTANTIATE_TEST_SUITE_P(Buttons, ProfileEnding,
                         ::testing::Values(EndCase{"Save", &ProfileSettingsScreen::saveButton,
                                                   UserProfile{"Milo", "PortraitOwl"}, "ForwardButtonPressed", 1},
                                           EndCase{"Close", &ProfileSettingsScreen::closeButton, std::nullopt,
                                                   "BackButtonPressed", 0},
                                           EndCase{"Backdrop", &ProfileSettingsScreen::backgroundCloseButton,
                                                   std::nullopt, "BackButtonPressed", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSettingsScreenTest, SavingWithoutAChangeWritesTheSameProfileAgain) {
  ProfileSettingsScreen& screen = Open();
  // The save button works without an edit and writes the file, which did not exist until then.
  Tap(screen.saveButton);
  EXPECT_EQ(SavedProfile(), (UserProfile{"Mira", "PortraitDefault"}));
  EXPECT_EQ(returns_, 1);
}

TEST_F(ProfileSettingsScreenTest, AnEmptyNameIsSavedAsTyped) {
  ProfileSettingsScreen& screen = Open();
  screen.nameInput->Edit("");
  Tap(screen.saveButton);
  EXPECT_EQ(SavedProfile(), (UserProfile{"", "PortraitDefault"}));
}

struct TabCase {
  const char* name;
  std::size_t tapped;
  // The ids expected from TabSelected; empty when the tap must not report anything.
  std::vector<std::string> selected;
  bool onAfter[3];
};

class ProfileTabs : public ProfileSettingsScreenTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(ProfileTabs, ATapSelectsOnlyAnotherTab) {
  ProfileSettingsScreen& screen = Open();
  std::vector<std::string> selected;
  const engine::Subscription tabs =
      screen.TabSelected.Subscribe([&](const std::string& id) { selected.push_back(id); });
  Tap(screen.tabs[GetParam().tapped]);
  Settle();
  EXPECT_EQ(selected, GetParam().selected);
  // Checking all three shows that the old tab went off as well as the new one on.
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(screen.tabs[i]->IsOn(), GetParam().onAfter[i]) << i;
}

// The first tab starts on, so tapping index 0 changes nothing and reports nothing; indexes 1 and 2
// report their ids and take over.
INSTANTIATE_TEST_SUITE_P(Taps, ProfileTabs,
                         ::testing::Values(TabCase{"SelectedAgain", 0, {}, {true, false, false}},
                                           TabCase{"Middle", 1, {"Frame"}, {false, true, false}},
                                           TabCase{"Right", 2, {"Effect"}, {false, false, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ProfileSettingsScreenTest, ExitAfterTheScreenWasDestroyedDoesNothing) {
  ProfileSettingsScreen& screen = Open();
  engine::Object::Destroy(&screen.gameObject());
  loop_.StepFrame(1.0 / 60);
  // Exit has to come back already completed, as no frames are run here to finish a closing.
  EXPECT_TRUE(presenter_.Exit().IsCompleted());
}

}  // namespace
}  // namespace meta::testing

namespace meta::testing {
namespace {

TEST_F(ProfileSettingsScreenTest, ADoubleTapOnSaveSavesAndLeavesOnce) {
  ProfileSettingsScreen& screen = Open();
  Tap(screen.saveButton);
  loop_.StepFrame(1.0 / 60);
  // menu_ is merely counted, so the state has not been left after the first tap and the second
  // still reaches the button. One return and one sound show that it is ignored.
  Tap(screen.saveButton);
  EXPECT_EQ(returns_, 1);
  EXPECT_EQ(audio_.heard, std::vector<std::string>{"ForwardButtonPressed"});
}

}  // namespace
}  // namespace meta::testing

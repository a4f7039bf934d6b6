/*
 * Plays a settings state and a profile state as a player would: the test raises an event on a
 * presenter double, the state reacts, and the result is read from an in-memory data source. The
 * doubles and the recorded trigger firings write into one shared journal, so a single list shows
 * the order of saving, closing and leaving. Nothing moves by itself; the tests advance frames
 * between the steps. A state has to be entered before its events count and exited afterwards, and
 * the tests also look at what is left once that has happened.
 */
#include <gtest/gtest.h>

#include "app/states/profile_settings_state.h"
#include "app/states/settings_meta_state.h"
#include "engine/async/awaitables.h"
#include "foundation/memory_data_sources.h"
#include "states_doubles.h"
#include "states_fixture.h"

namespace app {
namespace {

using testing::Journal;

// Stands in for the settings screen. It keeps the data it was given for the test to compare and
// journals the moments at which opening and closing begin, before any waiting.
class SettingsPresenter final : public ISettingsMetaScreenPresenter {
 public:
  explicit SettingsPresenter(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  void SetAppSettingsData(const AppSettingsData& data) override { shown = data; }
  engine::Task<> Enter() override {
    journal_->push_back("Settings.Enter");
    co_await engine::NextFrame();
  }
  engine::Task<> Exit() override {
    journal_->push_back("Settings.Exit");
    // The close must outlast the test's first look: after two frames it is still running and no
    // forward has fired, after four it is over.
    co_await engine::DelayFrames(3);
  }
  // All three flags are off until the state hands over a record.
  AppSettingsData shown{false, false, false};

 private:
  std::shared_ptr<Journal> journal_;
};

// Saves through the settings source, as the meta game's service does.
class SavingSettingsService final : public IAppSettingsService {
 public:
  explicit SavingSettingsService(Calmorren::Data::IMutableDataSource<AppSettingsData>& source) : source_(source) {}
  void ApplyAppSettings(const AppSettingsData& data) override { (void)source_.Save(data); }

 private:
  // Not owned. The fixture declares the source ahead of this service, so it is built first and
  // destroyed last.
  Calmorren::Data::IMutableDataSource<AppSettingsData>& source_;
};

class ProfilePresenter final : public IProfileSettingsScreenPresenter {
 public:
  explicit ProfilePresenter(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  // The name goes into the journal line, so "Profile.Initialize PLAYER_7" also proves which
  // profile the state passed on.
  engine::Task<> Initialize(const UserProfile& profile) override {
    journal_->push_back("Profile.Initialize " + profile.name);
    co_await engine::NextFrame();
  }
  engine::Task<> Exit() override {
    journal_->push_back("Profile.Exit");
    co_await engine::NextFrame();
  }

 private:
  std::shared_ptr<Journal> journal_;
};

// Keeps the profile in memory and journals a store, which lets the tests place the save in time as
// well as read its result.
class StoredProfiles final : public IUserProfileService {
 public:
  explicit StoredProfiles(std::shared_ptr<Journal> journal) : journal_(std::move(journal)) {}
  // Dereferences the result directly, which relies on a record being present; the source below
  // starts with one.
  UserProfile GetCurrentUserProfile() override { return *source.Load().Result; }
  void SetCurrentUserProfile(const UserProfile& profile) override {
    journal_->push_back("Profile.Stored " + profile.name);
    (void)source.Save(profile);
  }
  Calmorren::Data::InMemoryDataSource<UserProfile> source{UserProfile{"PLAYER_7", "PortraitDefault"}};

 private:
  std::shared_ptr<Journal> journal_;
};

// The members are built in this order: triggers, sources and doubles come before the two states
// that take them in their constructors. Moving a state above something it is given would hand it
// an object that is not yet constructed.
class SettingsAndProfileStatesTest : public testing::StatesFixture {
 protected:
  Calmorren::Game::ForwardTrigger forward_;
  ReturnToMenuConfirmedTrigger returnToMenu_;
  // Adds lines such as "fired forward" to the journal the doubles use, so firings can be ordered
  // against presenter calls.
  std::vector<engine::Subscription> fired_ = testing::RecordFiring(journal_, {&forward_, &returnToMenu_});
  Calmorren::Data::InMemoryDataSource<AppSettingsData> settingsSource_{AppSettingsData{}};
  SettingsPresenter settingsPresenter_{journal_};
  SavingSettingsService settingsService_{settingsSource_};
  SettingsMetaState settings_{forward_, settingsPresenter_, settingsSource_, settingsService_};
  ProfilePresenter profilePresenter_{journal_};
  StoredProfiles profiles_{journal_};
  ProfileSettingsState profile_{profilePresenter_, profiles_, returnToMenu_};
};

// Follows one settings visit: the change is stored at once, the forward trigger waits for the
// screen's exit, and after the state's own exit the presenter's events have no effect.
TEST_F(SettingsAndProfileStatesTest, SoundSwitchedOffIsSavedBeforeTheCloseAndForwardFollowsTheClose) {
  Run(settings_.Enter());
  EXPECT_EQ(settingsPresenter_.shown, AppSettingsData{}) << "the screen shows the saved record";
  // The first flag is the sound: the check below reads soundEnabled as false straight after this,
  // with no frame in between, so the save does not wait for the close.
  settingsPresenter_.AppSettingsChanged.Raise(AppSettingsData{false, true, true});
  EXPECT_FALSE(settingsSource_.Load().Result->soundEnabled);

  settingsPresenter_.CloseClicked.Raise();
  // Two of the three frames the presenter's exit takes, so the close has begun but not ended.
  Frames(2);
  EXPECT_EQ(Take(), (Journal{"Settings.Enter", "Settings.Exit"})) << "forward waits for the screen to close";
  Frames(2);
  EXPECT_EQ(Take(), Journal{"fired forward"});
  Run(settings_.Exit());
  // Raised after Exit on purpose. A handler still subscribed would add a journal line or store the
  // record with sound on, and the checks below would see either.
  settingsPresenter_.CloseClicked.Raise();
  settingsPresenter_.AppSettingsChanged.Raise(AppSettingsData{true, true, true});
  Frames(5);
  EXPECT_EQ(Take(), Journal{});
  EXPECT_FALSE(settingsSource_.Load().Result->soundEnabled);
}

// One way out of the profile screen, with the whole journal it must produce and the name that must
// be stored afterwards.
struct ProfileCase {
  const char* name;
  bool save;
  Journal expected;
  std::string storedName;
};

class ProfileTest : public SettingsAndProfileStatesTest, public ::testing::WithParamInterface<ProfileCase> {};

// The journal is compared as a whole, so order counts: saving must give "Profile.Stored Mira"
// before the trigger fires, and closing must give no store line.
TEST_P(ProfileTest, SaveStoresBeforeLeavingAndCloseStoresNothing) {
  Run(profile_.Enter());
  if (GetParam().save)
    profilePresenter_.SaveClicked.Raise(UserProfile{"Mira", "PortraitFox"});
  else
    profilePresenter_.CloseClicked.Raise();
  Run(profile_.Exit());
  EXPECT_EQ(Take(), GetParam().expected);
  // Read back through the service, so Save proves the new record arrived and Close proves PLAYER_7
  // was left alone.
  EXPECT_EQ(profiles_.GetCurrentUserProfile().name, GetParam().storedName);
}

// The last argument names the tests after the case. GoogleTest needs these names unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Choices, ProfileTest,
                         ::testing::Values(ProfileCase{"Save",
                                                       true,
                                                       {"Profile.Initialize PLAYER_7", "Profile.Stored Mira",
                                                        "fired return-to-menu-confirmed", "Profile.Exit"},
                                                       "Mira"},
                                           ProfileCase{"Close",
                                                       false,
                                                       {"Profile.Initialize PLAYER_7", "fired return-to-menu-confirmed",
                                                        "Profile.Exit"},
                                                       "PLAYER_7"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Opens and closes both screens, then compares the number of pending waits with the start. A wait
// that a state left running would raise it.
TEST_F(SettingsAndProfileStatesTest, NoWaitIsLeftAfterEachOverlay) {
  // Taken as a baseline, so waits that were already pending do not fail the test.
  const std::size_t before = PendingWaits();
  Run(settings_.Enter());
  settingsPresenter_.CloseClicked.Raise();
  // More than the three frames the settings presenter needs to close.
  Frames(5);
  Run(settings_.Exit());
  Run(profile_.Enter());
  profilePresenter_.CloseClicked.Raise();
  Run(profile_.Exit());
  Frames(2);
  EXPECT_EQ(PendingWaits(), before);
}

}  // namespace
}  // namespace app

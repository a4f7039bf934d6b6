/*
 * Opens the help centre and the ticket form through ZendeskManager and checks what reaches the
 * support UI, the analytics and the data folder. The fixture registers the desktop Zendesk prefab,
 * a composer builds the manager, and an opening creates a ZendeskMain copy at once while the rest
 * of its work runs in the following frames. Tests therefore open first, adjust the copy through
 * Instance(), and then step the loop. Closing the UI clears Instance(), so it may be followed only
 * while a copy is open.
 */
#include "device/support/zendesk_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "device/support/zendesk_composer.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"

namespace device {
namespace {

using namespace Calmorren::Zendesk;
using platform::zendesk::InitialisationStatus;
using platform::zendesk::ZendeskMain;

class RecordingAnalytics final : public IZendeskAnalytics {
 public:
  void SendScreenInteractionEvent(const std::optional<std::string>& source, const std::string& screen,
                                  const std::string& element) override {
    // An absent source is written as "none", which is why an opening without one reads
    // "none/Settings/FAQ".
    sent.push_back((source ? *source : "none") + "/" + screen + "/" + element);
  }
  std::vector<std::string> sent;
};

// The getters are matched by position, so their order matters. Some are joined into one field:
// 1080, 2400 and 420 become "1080x2400 420 dpi", and "1.4.0" with "140" becomes "1.4.0 (140)".
ZendeskFieldSources Sources() {
  return {[] { return std::string("player-7"); },
          [] { return std::string("idfv-1"); },
          [] { return std::string("Pixel 8"); },
          [] { return std::string("Android 14"); },
          [] { return std::string("UTC"); },
          [] { return std::string("00000000-0000-0000-0000-000000000000"); },
          [] { return 1080; },
          [] { return 2400; },
          [] { return 420.0f; },
          [] { return std::string("en"); },
          [] { return std::string("1.4.0"); },
          [] { return std::string("140"); },
          [] { return std::string("en"); }};
}

// Gives IDs to three field titles. Just these three reach the support UI, under 42, 45 and 46,
// although the provider has more fields.
constexpr const char* kCsv = "Title,Field ID\r\nUser,42\r\nScreen,45\r\nVersion,46\r\n";

class ZendeskManagerTest : public ::testing::Test {
 protected:
  ZendeskManagerTest() { platform::zendesk::RegisterDesktopZendesk(kCsv); }
  // The registry is reached statically and is not owned by the fixture, so the entry is taken out
  // here before another test registers its own.
  ~ZendeskManagerTest() override { engine::PrefabRegistry::Unregister("Zendesk"); }

  // Each call builds a new manager on the same data folder and analytics, so a later manager can
  // find what an earlier one stored. The composer ends with this call, and the manager has to work
  // without it.
  std::shared_ptr<ZendeskManager> Make() {
    ZendeskComposer composer(Sources(), loggers_, analytics_);
    return composer.ZendeskManager();
  }
  void Frames(int count) { loop_.StepFrames(count, 1.0 / 60.0); }
  std::filesystem::path File() const { return data_.path() / "Zendesk" / "ZendeskData.json"; }
  platform::zendesk::ZendeskSupportUI& Support(const ZendeskManager& manager) const {
    return *manager.Instance()->zendeskUI->zendeskSupportUI;
  }

  // Members are destroyed in reverse order: the loop goes before the data folder, and the log
  // capture goes last.
  engine::LogCapture log_;
  engine::testing::ScopedDataFolder data_;
  engine::PlayerLoop loop_;
  Calmorren::Logging::LoggerFactory loggers_;
  std::shared_ptr<RecordingAnalytics> analytics_ = std::make_shared<RecordingAnalytics>();
};

TEST_F(ZendeskManagerTest, TheHelpCentreOpensWithTheFieldsAndClosesItsCopy) {
  const auto manager = Make();
  auto opening = manager->OpenHelpCenter();
  // The manager counts as opened as soon as the copy exists, while the task still waits for
  // frames.
  EXPECT_TRUE(manager->IsOpened());
  EXPECT_FALSE(opening.IsCompleted());
  Frames(2);
  EXPECT_TRUE(opening.IsCompletedSuccessfully());
  EXPECT_EQ(analytics_->sent, std::vector<std::string>{"none/Settings/FAQ"});
  EXPECT_EQ(Support(*manager).invisibleCustomFields(),
            (std::map<std::int64_t, std::string>{{42, "player-7"}, {45, "1080x2400 420 dpi"}, {46, "1.4.0 (140)"}}));
  ASSERT_NE(manager->Instance()->zendeskUI->page(), nullptr);

  ZendeskMain* first = manager->Instance();
  first->zendeskUI->Close();
  // Closing takes effect without a frame step.
  EXPECT_FALSE(manager->IsOpened());
  EXPECT_EQ(manager->Instance(), nullptr);
  Frames(1);
  manager->OpenHelpCenter().Forget();
  EXPECT_TRUE(manager->IsOpened());
  EXPECT_NE(manager->Instance(), nullptr);
}

TEST_F(ZendeskManagerTest, TheTicketFormReportsItsScreenAndTheSentRequest) {
  const auto manager = Make();
  manager->OpenSupportTicket().Forget();
  Frames(2);
  manager->Instance()->zendeskUI->SendRequest();
  EXPECT_EQ(analytics_->sent, (std::vector<std::string>{"none/Settings/support", "none/ZenDesk/support_send"}));
}

TEST_F(ZendeskManagerTest, StoredCredentialsArePassedOnlyWhenComplete) {
  // A complete pair is passed on; an empty name, a user authenticated before or no stored pair
  // each prevents it.
  const struct {
    std::optional<UserCredentials> stored;
    bool authenticatedBefore;
    bool passed;
  } cases[] = {{UserCredentials{"Ada", "ada@example.com"}, false, true},
               {UserCredentials{"", "ada@example.com"}, false, false},
               {UserCredentials{"Ada", "ada@example.com"}, true, false},
               {std::nullopt, false, false}};
  for (const auto& c : cases) {
    const auto manager = Make();
    // All four cases share one data folder, so each call must replace what the previous case
    // stored. The last one has to clear Ada's pair.
    manager->SetUserCredentials(c.stored);
    manager->OpenHelpCenter().Forget();
    // The copy exists only after the opening, and the flag must be set before the frames in which
    // the credentials are decided.
    manager->Instance()->userAuthenticatedBefore = c.authenticatedBefore;
    Frames(2);
    const auto& given = Support(*manager).credentials();
    EXPECT_EQ(given.has_value(), c.passed);
    if (given) EXPECT_EQ(given->name, "Ada");
    manager->Instance()->zendeskUI->Close();
  }
}

TEST_F(ZendeskManagerTest, CredentialsAreSavedAndNoneDeletesTheFile) {
  {
    const auto manager = Make();
    // The inner scope ends the first manager, so the pair found by the second one must come from
    // the file.
    manager->SetUserCredentials(UserCredentials{"Ada", "ada@example.com"});
  }
  EXPECT_TRUE(std::filesystem::exists(File()));
  const auto manager = Make();
  ASSERT_TRUE(manager->UserCredentials());
  EXPECT_EQ(manager->UserCredentials()->Email(), "ada@example.com");
  manager->DeleteUserInfo();  // no copy: nothing happens
  EXPECT_TRUE(std::filesystem::exists(File()));
  manager->OpenHelpCenter().Forget();
  // With a copy open, the call reaches the copy and also removes the file and the credentials held
  // by the manager.
  manager->DeleteUserInfo();
  EXPECT_EQ(manager->Instance()->deleteUserInfoCalls, 1);
  EXPECT_FALSE(std::filesystem::exists(File()));
  EXPECT_FALSE(manager->UserCredentials());
}

TEST_F(ZendeskManagerTest, AFailedInitialisationIsLoggedAndTheScreenStillOpens) {
  const auto manager = Make();
  manager->OpenHelpCenter().Forget();
  manager->Instance()->initialisationResult = InitialisationStatus::Failed;
  Frames(2);
  EXPECT_TRUE(log_.Contains("Failed to initialize zendesk. Current status is Failed"));
  EXPECT_NE(manager->Instance()->zendeskUI->page(), nullptr);
}

TEST_F(ZendeskManagerTest, ASecondOpeningReplacesOneStillWaiting) {
  const auto manager = Make();
  auto first = manager->OpenHelpCenter();
  ZendeskMain* firstCopy = manager->Instance();
  auto second = manager->OpenSupportTicket();
  EXPECT_NE(manager->Instance(), firstCopy);
  // The first task is cancelled during the second call, before a frame runs, and it leaves no FAQ
  // event in the analytics.
  EXPECT_TRUE(first.IsCanceled());
  Frames(2);
  EXPECT_TRUE(second.IsCompletedSuccessfully());
  EXPECT_EQ(analytics_->sent, std::vector<std::string>{"none/Settings/support"});
  EXPECT_EQ(engine::GameObject::FindObjectsByType<ZendeskMain>().size(), 1u);
}

TEST_F(ZendeskManagerTest, AMissingAssetIsAnErrorNotACrash) {
  engine::PrefabRegistry::Unregister("Zendesk");
  const auto manager = Make();
  auto opening = manager->OpenHelpCenter();
  // With no prefab to instantiate, the opening finishes at once and successfully, without stepping
  // the loop; the failure shows only in the log and in IsOpened().
  EXPECT_TRUE(opening.IsCompletedSuccessfully());
  EXPECT_FALSE(manager->IsOpened());
  EXPECT_TRUE(log_.Contains("\"Zendesk\" must exist among the built-in resources"));
}

TEST(ZendeskFieldsProvider, FieldNamesMustBeNew) {
  ZendeskFieldsProvider provider(Sources());
  provider.AddCustomField("Level", [] { return std::string("12"); });
  EXPECT_THROW(provider.AddCustomField("Level", [] { return std::string(); }), std::invalid_argument);
  EXPECT_THROW(provider.AddCustomField("IDFA", [] { return std::string(); }), std::invalid_argument);
  const auto fields = provider.GetFields();
  // Ten built-in fields plus "Level" make 11. The two refused additions left nothing behind, and
  // an added field comes after the built-in ones.
  ASSERT_EQ(fields.size(), 11u);
  EXPECT_EQ(fields.back(), (std::pair<std::string, std::string>{"Level", "12"}));
  EXPECT_EQ(fields[0].first, "User");
}

}  // namespace
}  // namespace device

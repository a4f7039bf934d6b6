/*
 * Runs the advertising id manager over the desktop form of the Java plug-in and checks which id a
 * fetch gives, what is stored and what is announced. The fixture poses the plug-in through
 * command-line arguments and puts a counting data source under the manager. A fetch then needs a
 * step of the player loop before the plug-in's message or the time limit can complete it, unless
 * the plug-in already knows its answer. Separate tests cover authorization, the factory with its
 * file on disk, and the dummy plug-in that answers without a loop.
 */
#include "backend/identity/advertising_id_manager.h"

#include <gtest/gtest.h>

#include "backend/identity/android_advertising_id_plugin.h"
#include "engine/android/java_class_registry.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "identity_fixture.h"
#include "platform/android/desktop_plug_ins.h"
#include "platform/android/plug_in_class_names.h"

namespace Calmorren::AdvertisingId {
namespace {

constexpr const char* kZero = AdvertisingIdConstants::ZeroAdvertisingId;
constexpr const char* kId = "1b2c3d4e-0000-4000-8000-00000000abcd";

class RecordingListener final : public IAdvertisingIdAnalyticsEventListener {
 public:
  void OnAdvertisingIdConsentGranted() override { ++granted; }
  int granted = 0;
};

class AdvertisingIdTest : public ::testing::Test {
 protected:
  // A manager over the desktop plug-in, posed by `args`, and a stored id.
  std::unique_ptr<AdvertisingIdManager> Manager(std::vector<std::string> args, std::string stored = kZero) {
    // Without this, the new guard would be built before the assignment destroys the old one, and
    // the old guard would then put the earlier command line back over the new arguments.
    args_.reset();  // restore first, then pose
    args_ = std::make_unique<Testing::CommandLineGuard>(std::move(args));
    // The test keeps a share of the source so that it can look at the stored id and the number of
    // saves behind the manager's back.
    file_ = std::make_shared<Testing::CountingDataSource<std::string>>(std::move(stored));
    auto manager = std::make_unique<AdvertisingIdManager>(std::make_shared<AndroidAdvertisingIdPlugin>(), file_);
    // Ids are recorded from here on. The list is not cleared, so a test that builds several
    // managers has to clear it between them.
    subscription_ =
        manager->AdvertisingIdChanged().Subscribe([this](const std::string& id) { announced_.push_back(id); });
    return manager;
  }

  // Declared first and so destroyed last: the members below are gone before the folder guard ends.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  engine::android::ScopedJavaClass plugin_{platform::android::MakeDesktopAdvertisingIdPlugin()};
  std::unique_ptr<Testing::CommandLineGuard> args_;
  std::shared_ptr<Testing::CountingDataSource<std::string>> file_;
  std::vector<std::string> announced_;
  engine::Subscription subscription_;
};

TEST_F(AdvertisingIdTest, TheAnswerArrivesByMessageOnTheNextFrameAndIsSavedAndAnnouncedOnce) {
  const auto manager = Manager({std::string("--advertising-id=") + kId, "--limit-ad-tracking=False"});
  const auto fetch = manager->FetchAdvertisingId(10'000, true);
  // The plug-in was given its answer up front, yet the fetch stays open, since the message is
  // delivered only when the loop steps.
  EXPECT_FALSE(fetch.IsCompleted());
  // This component receives the plug-in's message, so it has to exist while the fetch is waiting.
  EXPECT_NE(engine::GameObject::FindFirstObjectByType<AdvertisingIdPluginCallback>(), nullptr);
  loop_.StepFrame(1.0 / 60);
  ASSERT_TRUE(fetch.IsCompleted());
  EXPECT_EQ(fetch.Result(), kId);
  EXPECT_EQ(manager->AdvertisingId(), kId);
  EXPECT_EQ(file_->data(), kId);
  EXPECT_EQ(file_->saves, 1);
  EXPECT_EQ(announced_, std::vector<std::string>{kId});
}

// `args` and `stored` pose the case and `announce` is passed to the fetch. The remaining members
// are the returned id, the number of saves and the ids that subscribers must have seen.
struct AnswerCase {
  const char* name;
  std::vector<std::string> args;
  std::string stored;
  bool announce;
  std::string expected;
  int saves;
  std::vector<std::string> announced;
};

TEST_F(AdvertisingIdTest, AnswersGiveTheIdOrTheZeroIdAndOnlyChangesAreStored) {
  const std::string id = std::string("--advertising-id=") + kId;
  // A save happens only when the id differs from the stored one. With "real" stored and tracking
  // limited, the answer becomes the zero id, which gives one save and one announcement. With kId
  // already stored, the same answer gives neither. Turning `announce` off silences subscribers but
  // does not stop the save.
  const std::vector<AnswerCase> cases = {
      {"limited tracking replaces a real id", {id, "--limit-ad-tracking=True"}, "real", true, kZero, 1, {kZero}},
      {"same id as stored", {id}, kId, true, kId, 0, {}},
      {"silent change", {id}, kZero, false, kId, 1, {}},
      {"plug-in error", {"--advertising-id-answer=error"}, "real", true, kZero, 1, {kZero}},
      {"flag in lower case", {id, "--limit-ad-tracking=false"}, kZero, true, kId, 1, {kId}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    announced_.clear();
    // A plug-in that has answered once keeps its id and answers from it later, so each case
    // registers a new one; otherwise an earlier case would decide the next.
    const engine::android::ScopedJavaClass fresh(platform::android::MakeDesktopAdvertisingIdPlugin());
    const auto manager = Manager(c.args, c.stored);
    const auto fetch = manager->FetchAdvertisingId(10'000, c.announce);
    loop_.StepFrame(1.0 / 60);
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(fetch.Result(), c.expected);
    EXPECT_EQ(file_->saves, c.saves);
    EXPECT_EQ(announced_, c.announced);
  }
}

TEST_F(AdvertisingIdTest, NoAnswerWithinTheTimeLimitGivesTheZeroId) {
  const auto manager = Manager({"--advertising-id-answer=none"}, kId);
  const auto fetch = manager->FetchAdvertisingId(10'000, true);
  // Nine frames of one second stay below the 10'000 ms limit; two more reach 11 s and pass it.
  loop_.StepFrames(9, 1.0);
  EXPECT_FALSE(fetch.IsCompleted());
  loop_.StepFrames(2, 1.0);
  ASSERT_TRUE(fetch.IsCompleted());
  EXPECT_EQ(fetch.Result(), kZero);
  // A timeout counts as an answer: the real id that was stored is overwritten, and the change is
  // announced like any other.
  EXPECT_EQ(file_->data(), kZero);
  EXPECT_EQ(announced_, std::vector<std::string>{kZero});
}

TEST_F(AdvertisingIdTest, OverlappingFetchesAreAllAnsweredByTheOneReply) {
  const auto manager = Manager({std::string("--advertising-id=") + kId});
  const auto first = manager->FetchAdvertisingId(10'000, true);
  // The second fetch starts before the loop has stepped, so both are waiting when the single reply
  // comes in. The id must still be announced just once.
  const auto second = manager->FetchAdvertisingId(10'000, true);
  loop_.StepFrame(1.0 / 60);
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(first.Result(), kId);
  EXPECT_EQ(second.Result(), kId);
  EXPECT_EQ(announced_, std::vector<std::string>{kId});

  // Known to the plug-in now: answered at once, nothing changes.
  const auto cached = manager->FetchAdvertisingId(10'000, true);
  // No frame has been stepped since the call, so this passes only if the cached id completes the
  // task at once.
  ASSERT_TRUE(cached.IsCompleted());
  EXPECT_EQ(cached.Result(), kId);
  EXPECT_EQ(file_->saves, 1);
}

TEST_F(AdvertisingIdTest, ACachedAnswerWithoutItsFlagFailsTheFetch) {
  // Takes the plug-in's own class name, so the manager's calls reach this class while `scoped`
  // lives. Its cached answer holds an id but not the tracking flag that has to come with it.
  auto broken = std::make_shared<engine::android::JavaClass>(platform::android::kAdvertisingIdPluginClass);
  broken->Define(
      "getCachedAdvertisingId",
      [](std::span<const engine::android::JavaValue>) -> engine::android::JavaValue { return "just-an-id"; });
  const engine::android::ScopedJavaClass scoped(broken);
  const auto manager = Manager({});
  const auto fetch = manager->FetchAdvertisingId(10'000, true);
  loop_.StepFrame(1.0 / 60);
  ASSERT_TRUE(fetch.IsCompleted());
  // A malformed answer is an error and not a zero id, and the store stays untouched.
  EXPECT_TRUE(fetch.IsFaulted());
  EXPECT_EQ(file_->saves, 0);
}

TEST_F(AdvertisingIdTest, AuthorizeIsAuthorizedAtOnceAndTellsTheListenerEachTime) {
  const auto manager = Manager({});
  const auto listener = std::make_shared<RecordingListener>();
  EXPECT_EQ(manager->Status(), AuthorizationStatus::Authorized);
  // With no listener registered yet, authorizing must still work. That call is not made up for
  // later, so three calls leave a count of 2.
  EXPECT_EQ(manager->Authorize().Result(), AuthorizationStatus::Authorized);
  manager->RegisterAnalyticsEventListener(listener);
  EXPECT_EQ(manager->Authorize().Result(), AuthorizationStatus::Authorized);
  EXPECT_EQ(manager->Authorize().Result(), AuthorizationStatus::Authorized);
  EXPECT_EQ(listener->granted, 2);
}

TEST_F(AdvertisingIdTest, TheFactoryKeepsTheIdAsPlainTextAcrossRuns) {
  const Testing::CommandLineGuard args({std::string("--advertising-id=") + kId});
  {
    // The inner block destroys this manager before the file is read and a second one is created,
    // so the id can only come back from disk.
    const auto manager = AdvertisingIdManagerFactory::Create();
    EXPECT_EQ(manager->AdvertisingId(), kZero);
    const auto fetch = manager->FetchAdvertisingId(10'000, false);
    loop_.StepFrame(1.0 / 60);
    ASSERT_TRUE(fetch.IsCompleted());
  }
  // The file holds the bare id, without JSON quotes in spite of its extension.
  EXPECT_EQ(Testing::ReadFile(folder_.path() / "AdvertisingId" / "AdvertisingIdData.json"), kId);
  EXPECT_EQ(AdvertisingIdManagerFactory::Create()->AdvertisingId(), kId);
}

TEST(DummyAdvertisingIdPlugin, AnswersTheZeroIdWithTrackingDisabled) {
  DummyAdvertisingIdPlugin plugin;
  std::string id;
  // Starts as true so that the false below must have been written by the callback. No loop is
  // stepped, which means the dummy answers inside the call.
  bool tracking = true;
  plugin.RequestAdvertisingId([&](const std::string& answer, bool enabled) {
    id = answer;
    tracking = enabled;
  });
  EXPECT_EQ(id, kZero);
  EXPECT_FALSE(tracking);
  EXPECT_NO_THROW(plugin.RequestAdvertisingId(nullptr));
}

}  // namespace
}  // namespace Calmorren::AdvertisingId

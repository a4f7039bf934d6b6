/*
 * Exercises the stored state of a live-ops user: attributes kept in a preference and triggers kept
 * in a JSON file beside an in-memory queue of requests. Each test changes a user, then compares
 * memory with what was stored, often through a second user built over the same storage. No server
 * or loop is involved; what a request would have sent is imitated by a snapshot or a count taken
 * beforehand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "liveops/core/live_ops_user.h"

namespace Calmorren::LiveOps {
namespace {

class LiveOpsUserTest : public ::testing::Test {
 protected:
  LiveOpsUserTest() { engine::PlayerPrefs::DeleteAll(); }
  ~LiveOpsUserTest() override { engine::PlayerPrefs::DeleteAll(); }
  // The install id is fixed and storage outlives the object, so a second call acts as a restart
  // that reloads what the first user saved.
  LiveOpsUser Make() { return LiveOpsUser(loggers_, "install-1"); }
  // Snapshots the attributes in the form a request carries them, each value wrapped in its own
  // holder, so later changes to the user leave the snapshot as it was.
  static std::vector<LiveOpsRequest::Attribute> Sent(const LiveOpsUser& user) {
    std::vector<LiveOpsRequest::Attribute> sent;
    for (const auto& [key, value] : user.Attributes().items()) sent.push_back({key, {value}});
    return sent;
  }
  nlohmann::json QueueFile() const {
    return nlohmann::json::parse(engine::ReadWholeFile(folder_.path() / "LiveOps" / "trigger_queue.json"));
  }

  engine::LogCapture log_;
  engine::testing::ScopedDataFolder folder_;
  Logging::LoggerFactory loggers_;
};

TEST_F(LiveOpsUserTest, AnAttributeLeavesOnlyWhenTheSentValueIsStillStored) {
  auto user = Make();
  user.SetAttribute("level", 5);
  user.SetAttribute("name", "ann");
  const auto sent = Sent(user);
  user.SetAttribute("name", "bob");  // changed while the request was out
  user.ClearSentAttributes(sent);
  // level still holds the sent 5 and goes; name was sent as ann but now holds bob, so it stays for
  // the next request. The extra parentheses keep the comma inside the braces from splitting the
  // macro's arguments.
  EXPECT_EQ(user.Attributes(), (Json{{"name", "bob"}}));
  EXPECT_EQ(engine::PlayerPrefs::GetString(LiveOpsUser::kAttributesPrefsKey), R"({"name":"bob"})");
}

TEST_F(LiveOpsUserTest, ReloadedAttributesKeepTheirJsonAndAnUnreadablePreferenceGivesNone) {
  Make().SetAttribute("coins", 1200);
  const auto reloaded = Make();
  EXPECT_EQ(reloaded.Attributes().dump(), R"({"coins":1200})");
  // The number must come back as an integer, not as text or a floating-point value.
  EXPECT_TRUE(reloaded.Attributes()["coins"].is_number_integer());

  engine::PlayerPrefs::SetString(LiveOpsUser::kAttributesPrefsKey, "{not json");
  EXPECT_TRUE(Make().Attributes().empty());
}

TEST_F(LiveOpsUserTest, ReleasingCompletesTheSentTriggersAndKeepsOneQueuedMeanwhile) {
  auto user = Make();
  std::vector<TriggerRequest> requests;
  for (const char* name : {"a", "b", "c"}) requests.push_back(user.AddTrigger(name, Json::object()));
  // Counted before d is added, so the release covers a, b and c, and d counts as queued while the
  // request was out.
  const std::size_t sent = user.TriggerQueue().size();
  const TriggerRequest fourth = user.AddTrigger("d", std::nullopt);
  user.ReleaseSentTriggers(sent);
  for (const auto& request : requests) EXPECT_TRUE(request.Task().IsCompleted());
  EXPECT_FALSE(fourth.Task().IsCompleted());
  ASSERT_EQ(user.TriggerQueue().size(), 1u);
  EXPECT_EQ(user.TriggerRequestQueue().size(), 1u);
  // The file is rewritten on release, and a trigger without arguments is stored with an explicit
  // null.
  EXPECT_EQ(QueueFile(), nlohmann::json::parse(R"([{"key":"d","arguments":null}])"));
  user.ReleaseSentTriggers(10);  // clamped
  EXPECT_TRUE(fourth.Task().IsCompleted());
  EXPECT_EQ(QueueFile(), nlohmann::json::array());
}

TEST_F(LiveOpsUserTest, AQueueFileReloadsWithFreshRequestsAndABrokenOneGivesAnEmptyQueue) {
  {
    // The first user is gone before the reload, so what the second one sees can come only from the
    // file.
    auto user = Make();
    user.AddTrigger("first", Json{{"id", 1}});
    user.AddTrigger("second", std::nullopt);
  }
  const auto reloaded = Make();
  ASSERT_EQ(reloaded.TriggerQueue().size(), 2u);
  EXPECT_EQ(reloaded.TriggerQueue()[0].Key, "first");
  EXPECT_EQ(*reloaded.TriggerQueue()[0].Arguments, (Json{{"id", 1}}));
  // The stored null reads back as no arguments, not as an empty object.
  EXPECT_FALSE(reloaded.TriggerQueue()[1].Arguments);
  EXPECT_EQ(reloaded.TriggerRequestQueue().size(), 2u);
  // Tasks are not stored: each reloaded trigger gets a new request that is still pending.
  EXPECT_FALSE(reloaded.TriggerRequestQueue()[0].Task().IsCompleted());

  engine::WriteFileAtomically(folder_.path() / "LiveOps" / "trigger_queue.json", "[{\"key\":");
  EXPECT_TRUE(Make().TriggerQueue().empty());
  EXPECT_TRUE(log_.Contains("Failed to deserialize json file"));
}

TEST_F(LiveOpsUserTest, ASetAsideTriggerLeavesBothQueuesAndTheFile) {
  auto user = Make();
  const auto poison = user.AddTrigger("poison", std::nullopt);
  user.AddTrigger("next", std::nullopt);
  EXPECT_EQ(user.SetAsideFrontTrigger()->Key, "poison");
  // Setting a trigger aside does not complete its task, unlike releasing it, so a holder of the
  // request cannot mistake it for delivered.
  EXPECT_FALSE(poison.Task().IsCompleted());
  EXPECT_EQ(user.TriggerRequestQueue().size(), 1u);
  EXPECT_EQ(QueueFile()[0]["key"], "next");
}

}  // namespace
}  // namespace Calmorren::LiveOps

/*
 * Checks how server replies and request bodies convert to and from typed records, and how such
 * records are kept on disk. The plain tests read JSON text through the serializer and expect
 * unknown or mistyped values to become None or absent instead of failing the whole reply. The
 * fixture tests write real files in a scoped data folder and capture the log, to cover the
 * fallback value, the file cache and a write that fails.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"
#include "liveops/core/file_data_cache.h"
#include "liveops/core/live_ops_json.h"
#include "liveops/core/wire_records.h"

namespace Calmorren::LiveOps {
namespace {

using Serialization::JsonSerializer;

// Calling value() makes a text that reads as nothing fail the test at once, rather than letting a
// default record be compared.
template <class T>
T Read(const std::string& text) {
  return JsonSerializer().FromText<T>(text).value();
}

struct IntentCase {
  const char* body;
  IntentVerificationResult expected;
};

TEST(WireRecordsTest, ReplyEnumsFallBackToNoneInsteadOfFailing) {
  // Numbers and names are both accepted. An unknown name, null or a boolean reads as None, but an
  // unknown number is kept as it is, so code that switches on the result can meet values without
  // an enumerator, such as 4999.
  const IntentCase cases[] = {
      {R"({"code": 4103})", IntentVerificationResult::DuplicateIntent},
      {R"({"code": "DuplicateIntent"})", IntentVerificationResult::DuplicateIntent},
      {R"({"code": null})", IntentVerificationResult::None},
      {R"({"code": "NoSuchResult"})", IntentVerificationResult::None},
      {R"({"code": true})", IntentVerificationResult::None},
      {R"({"code": 4999})", static_cast<IntentVerificationResult>(4999)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    EXPECT_EQ(Read<VerifyIntentErrorResponse>(c.body).code, c.expected);
  }
  EXPECT_EQ(Read<ConsumeErrorResponse>(R"({"code": 2020})").code, ConsumeResult::NoDeviceWithToken);

  // Two ways to None in one record: the status has an unknown name and the source is missing
  // altogether.
  const auto reward = Read<UserReward>(R"({"user_reward_id": 9, "status": "archived"})");
  EXPECT_EQ(reward.status, UserRewardStatus::None);
  EXPECT_EQ(reward.source, UserRewardSource::None);
  EXPECT_EQ(Read<UserReward>(R"({"status": "unconsumed", "source": "manual"})").source, UserRewardSource::Manual);
}

TEST(WireRecordsTest, AReceiptErrorCodeBeyond32BitsIsKeptWhole) {
  // 8589934593 is 2^33 + 1, so a 32-bit field would keep only 1.
  EXPECT_EQ(Read<VerifyReceiptErrorResponse>(R"({"code": 8589934593, "message": "m"})").code, 8589934593LL);
}

TEST(WireRecordsTest, APayloadObjectReadsCompactAndIsWrittenBackAsAnObject) {
  const auto item = Read<CachedItemContent>(R"({"uuid": "u", "quantity": 3, "payload": { "a" : 1, "b" : [ 1, 2 ] }})");
  // The payload is held as compact text, without the spaces of the reply. Writing must turn it
  // back into an object; otherwise the receiver would get a quoted string.
  EXPECT_EQ(item.payload.Text, R"({"a":1,"b":[1,2]})");
  const auto written = Serialization::ToJson(item);
  ASSERT_TRUE(written["payload"].is_object());
  EXPECT_EQ(written["payload"]["b"][1], 2);
}

TEST(WireRecordsTest, ANullOrNonObjectPayloadReadsAsNoneWithoutFailingTheReply) {
  const auto reply = Read<InitResponse>(R"({"catalog": {}, "unconsumed_rewards": [
      {"user_reward_id": 1, "content": [{"uuid": "a", "payload": null}, {"uuid": "b", "payload": "text"},
                                        {"uuid": "c", "payload": [1]}]}]})");
  ASSERT_TRUE(reply.unconsumedRewards);
  const auto& content = *(*reply.unconsumedRewards)[0].content;
  // All three items stay in the list; only the payload of each is dropped.
  ASSERT_EQ(content.size(), 3u);
  for (const auto& item : content) EXPECT_FALSE(item.payload.Text) << *item.uuid;
}

TEST(WireRecordsTest, RequestBodiesWriteAbsentMembersAsNull) {
  LiveOpsRequest catalogue;
  const auto json = Serialization::ToJson(catalogue, Serialization::NullValueHandling::Include);
  EXPECT_TRUE(json.contains("triggers"));
  EXPECT_TRUE(json["triggers"].is_null());
  EXPECT_EQ(json["platform"], "android");

  // A present but empty list is written as [], which stays distinct from the null of an absent
  // one.
  catalogue.Triggers = std::vector<LiveOpsRequest::Trigger>{};
  EXPECT_TRUE(Serialization::ToJson(catalogue, Serialization::NullValueHandling::Include)["triggers"].is_array());
}

TEST(WireRecordsTest, AnInitReplyWithoutCreativesLeavesThemAbsent) {
  const auto reply = Read<InitResponse>(R"({"catalog": {"sections": {}}, "lasting_creatives": []})");
  // Reading keeps the same distinction: a missing member has no value, while an empty list gives a
  // value that is empty.
  EXPECT_FALSE(reply.creativeModels);
  ASSERT_TRUE(reply.lastingCreativeModels);
  EXPECT_TRUE(reply.lastingCreativeModels->empty());
}

// The log capture and the folder are declared before the logger factory, so they exist when it is
// built and are destroyed after it.
class LiveOpsFilesTest : public ::testing::Test {
 protected:
  LiveOpsFilesTest() { loggers_.Settings().SetLogLevel(Logging::LogLevel::Info); }
  std::filesystem::path File(const char* name) const { return folder_.path() / "LiveOps" / name; }
  engine::LogCapture log_;
  engine::testing::ScopedDataFolder folder_;
  Logging::LoggerFactory loggers_;
};

// `line` is a fragment expected in the log; with nullptr the log is not checked for that case.
struct FileCase {
  const char* name;
  std::optional<std::string> contents;  // none: no file
  bool value;                           // whether a value is read
  const char* line;
};

TEST_F(LiveOpsFilesTest, DeserializeFromFileFallsBackForMissingMalformedEmptyAndNullFiles) {
  // An empty or blank file is not valid JSON and gives the fallback. The text null is valid and
  // reads as no value, so there the fallback is not used.
  const FileCase cases[] = {
      {"missing", std::nullopt, true, "not found. Returning default value."},
      {"malformed", "[{\"key\": ", true, "Failed to deserialize json file"},
      {"empty", "", true, "Failed to deserialize json file"},
      {"blank", " \n", true, "Failed to deserialize json file"},
      {"null", "null", false, nullptr},
      {"good", R"([{"key": "k", "arguments": null}])", true, nullptr},
  };
  const std::vector<LiveOpsRequest::Trigger> fallback{{"fallback", std::nullopt}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Several cases expect the same message, so one left over from an earlier case would hide its
    // absence in a later one.
    log_.Clear();
    const auto path = File(c.name);
    if (c.contents) engine::WriteFileAtomically(path, *c.contents);
    const auto read = LiveOpsJson::DeserializeFromFile<std::vector<LiveOpsRequest::Trigger>>(path, loggers_, fallback);
    EXPECT_EQ(read.has_value(), c.value);
    if (c.line) EXPECT_TRUE(log_.Contains(c.line));
    if (std::string(c.name) == "good") EXPECT_EQ((*read)[0].Key, "k");
    if (c.value && std::string(c.name) != "good") EXPECT_EQ(*read, fallback);
  }
}

TEST_F(LiveOpsFilesTest, AFileCacheCreatesItsFolderAndReadsBackNullAsNone) {
  FileDataCache<EventsCurrentResponse> cache(loggers_, "/LiveOps/v2/eventsX.json");
  EXPECT_FALSE(cache.LoadData());
  cache.CacheData(EventsCurrentResponse{std::vector<EventModel>{}, std::nullopt});
  ASSERT_TRUE(cache.LoadData());
  EXPECT_TRUE(cache.LoadData()->events->empty());
  EXPECT_FALSE(std::filesystem::exists(engine::TemporarySiblingOf(cache.Path())));

  // Caching nothing still writes a file, holding the text null; it loads as none, just as a
  // missing file does.
  cache.CacheData(std::nullopt);
  EXPECT_EQ(engine::ReadWholeFile(cache.Path()), "null");
  EXPECT_FALSE(cache.LoadData());
}

TEST_F(LiveOpsFilesTest, AFailedWriteIsLoggedAndKeepsTheOldFile) {
  const auto path = File("trigger_queue.json");
  LiveOpsJson::SerializeToFile(path, std::optional(std::vector<LiveOpsRequest::Trigger>{{"old", std::nullopt}}),
                               loggers_);
  // A folder where the temporary file must go makes the write fail.
  std::filesystem::create_directories(engine::TemporarySiblingOf(path) / "blocker");
  // The inner folder keeps the temporary path from being an empty directory that a plain remove
  // could clear. The failure is logged rather than thrown, so the test goes on to find the old
  // content in place.
  LiveOpsJson::SerializeToFile(path, std::optional(std::vector<LiveOpsRequest::Trigger>{}), loggers_);
  EXPECT_TRUE(log_.Contains("Exception during serialization to file."));
  EXPECT_EQ(engine::ReadWholeFile(path), R"([{"key":"old","arguments":null}])");
}

}  // namespace
}  // namespace Calmorren::LiveOps

/*
 * Builds a small session on disk and checks what ReadSession makes of it. SessionFolder writes the
 * game's JSON files and the server records under one root and hands their paths over as
 * SessionPaths. The first test adds a queued event and compares the resulting SessionRecord with
 * the written values; the second damages or removes a file and expects std::runtime_error.
 */
#include "session_check/session_record.h"

#include <gtest/gtest.h>

#include <fstream>

#include "analytics/binary_queue.h"
#include "analytics/stat.h"
#include "engine/prefs/scoped_data_folder.h"

namespace session_check {
namespace {

// Replaces any earlier content, since an ofstream truncates by default; the refusal test relies on
// this to overwrite a good file. The temporary stream closes at the end of its statement, so the
// text is written out before a reader opens the file.
void Write(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << text;
}

// A data folder and records folder with every file a session must leave.
class SessionFolder {
 public:
  SessionFolder() {
    Write(data() / "Analytics" / "AnalyticsData.json", R"({"event_counter": 3})");
    Write(data() / "App" / "Inventory_main_inventory.json",
          R"({"items":{"PlayerCoins":{"itemId":"PlayerCoins","count":210},)"
          R"("PlayerAvailableLives":{"itemId":"PlayerAvailableLives","count":4}}})");
    Write(data() / "RemoteConfig" / "RemoteConfig.json", R"({"coins":{"start_coins":200}})");
    Write(data() / "AppInfo" / "AppInfoData.json", R"({"game_server_token":"token-1"})");
    // The trailing newline is deliberate: the advertising id is expected back without it.
    Write(data() / "AdvertisingId" / "AdvertisingIdData.json", "38400000-8cf0-11bd-b23e-10b96e40000d\n");
    // The blank line between the two records must be skipped, neither counted as an event nor
    // refused as bad JSON.
    Write(records() / "events.jsonl",
          "{\"status\":200,\"event\":{\"id\":1}}\n\n{\"status\":200,\"event\":{\"id\":2}}\n");
  }
  [[nodiscard]] std::filesystem::path root() const { return folder_.path(); }
  [[nodiscard]] std::filesystem::path data() const { return root() / "data"; }
  [[nodiscard]] std::filesystem::path records() const { return root() / "server"; }
  [[nodiscard]] SessionPaths Paths() const { return {data(), records(), {}, "key-1", "qmvtoken-"}; }

 private:
  engine::testing::ScopedDataFolder folder_;
};

TEST(SessionRecordTest, ReadsTheGameFilesTheQueueAndTheRecords) {
  const SessionFolder folder;
  Calmorren::Analytics::BinaryQueue queue(folder.data() / "new_kvr_analytics_binary_queue");
  ASSERT_TRUE(queue.Initialize().Ok());
  ASSERT_TRUE(queue.Add(Calmorren::Analytics::Stat{R"({"id":3,"name":"Game_End"})"}.ToQueueElement()).Ok());

  const SessionRecord session = ReadSession(folder.Paths());
  EXPECT_EQ(session.events.size(), 2u);
  ASSERT_EQ(session.queuedEvents.size(), 1u);
  EXPECT_EQ(session.queuedEvents[0]["name"], "Game_End");
  EXPECT_EQ(session.lastEventId, 3);
  EXPECT_EQ(session.coins, 210);
  EXPECT_EQ(session.startCoins, 200);
  EXPECT_EQ(session.secrets.at("the game server token"), "token-1");
  EXPECT_EQ(session.secrets.at("the advertising id"), "38400000-8cf0-11bd-b23e-10b96e40000d");
  EXPECT_EQ(session.secrets.at("the signature key"), "key-1");
}

TEST(SessionRecordTest, RefusesASessionItCannotRead) {
  const struct {
    const char* what;
    std::filesystem::path file;
    const char* text;
  } cases[] = {
      {"a record line that is not JSON", "server/events.jsonl", "{\"status\":200\n"},
      {"an inventory that is not JSON", "data/App/Inventory_main_inventory.json", "{"},
  };
  for (const auto& c : cases) {
    const SessionFolder folder;
    // The folder is complete before this write, so the overwritten file is the one difference from
    // what SessionFolder lays down.
    Write(folder.root() / c.file, c.text);
    EXPECT_THROW(ReadSession(folder.Paths()), std::runtime_error) << c.what;
  }
  const SessionFolder folder;
  std::filesystem::remove(folder.data() / "Analytics" / "AnalyticsData.json");
  EXPECT_THROW(ReadSession(folder.Paths()), std::runtime_error) << "no analytics data";
}

}  // namespace
}  // namespace session_check

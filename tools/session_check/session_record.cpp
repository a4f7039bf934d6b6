/*
 * Gathers a session's files into one SessionRecord for the checks. ReadSession takes the server's
 * JSON lines first, then the game's data folder, then the logs, and last the secrets with the
 * paths allowed to hold them. Files the session must have written go through ReadJson, which
 * throws when they are missing; the others leave their fields at the defaults. File contents are
 * also kept whole, because the secret scan works on raw bytes and not on parsed values.
 */
#include "session_check/session_record.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "analytics/binary_queue.h"
#include "analytics/stat.h"

namespace session_check {
namespace {

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so callers that must tell the difference test for existence first.
std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

Json ReadJson(const std::filesystem::path& path) {
  if (!std::filesystem::exists(path)) throw std::runtime_error(path.string() + " is missing");
  // With exceptions off, bad text comes back as a discarded value, and the error below can name
  // the file.
  Json json = Json::parse(ReadBytes(path), nullptr, false);
  if (json.is_discarded()) throw std::runtime_error(path.string() + " is not JSON");
  return json;
}

// JSON that may be absent: null then.
Json ReadOptionalJson(const std::filesystem::path& path) {
  // Only absence is excused: a file that exists but does not parse still throws.
  return std::filesystem::exists(path) ? ReadJson(path) : Json();
}

// An item not in the inventory counts as 0, while a missing "items" or "count" throws from at().
int InventoryCount(const Json& inventory, const char* item) {
  const Json& items = inventory.at("items");
  return items.contains(item) ? items[item].at("count").get<int>() : 0;
}

std::vector<Json> QueuedRecords(const std::filesystem::path& path) {
  std::vector<Json> records;
  // No queue file means nothing is queued; one that exists must open and decode in full, or the
  // read fails.
  if (!std::filesystem::exists(path)) return records;
  Calmorren::Analytics::BinaryQueue queue(path);
  if (!queue.Initialize().Ok()) throw std::runtime_error(path.string() + " is not a readable queue");
  const auto visited = queue.ForEach([&](std::string_view element) {
    const auto stat = Calmorren::Analytics::Stat::FromQueueElement(element);
    if (!stat) throw std::runtime_error(path.string() + " holds a record that does not decode");
    records.push_back(Json::parse(stat->Json));
  });
  if (!visited.Ok()) throw std::runtime_error(path.string() + ": " + visited.message);
  return records;
}

// A last line without a newline is kept, and empty lines stay in the list.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

void AddFolder(const std::filesystem::path& folder, std::vector<ScannedFile>& files) {
  if (!std::filesystem::exists(folder)) return;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back({entry.path(), ReadBytes(entry.path())});
}

void AddSecret(SessionRecord& record, const std::string& what, const Json& value) {
  // Null, other types and empty strings are dropped. CheckSecrets then reports the token or the
  // advertising id as missing; an empty value would match any file.
  if (value.is_string() && !value.get<std::string>().empty()) record.secrets[what] = value.get<std::string>();
}

// The store holds the id as bare text; a JSON text or record is read too.
Json AdvertisingId(const std::filesystem::path& path) {
  const std::string bytes = ReadBytes(path);
  // A bare id is usually not JSON and falls through to the text below, as does one of digits only,
  // which parses as a number.
  const Json json = Json::parse(bytes, nullptr, false);
  if (json.is_string()) return json;
  if (json.is_object()) return json.value("advertising_id", Json());
  // Cuts trailing white space, so "abc" and a newline give "abc"; with the newline kept, the scan
  // would miss the id elsewhere. Only white space gives null.
  const auto end = bytes.find_last_not_of(" \r\n\t");
  return end == std::string::npos ? Json() : Json(bytes.substr(0, end + 1));
}

}  // namespace

std::vector<Json> ReadJsonLines(const std::filesystem::path& path) {
  std::vector<Json> lines;
  if (!std::filesystem::exists(path)) return lines;
  for (const std::string& line : Lines(ReadBytes(path))) {
    if (line.empty()) continue;
    Json json = Json::parse(line, nullptr, false);
    if (json.is_discarded()) throw std::runtime_error(path.string() + " has a line that is not JSON: " + line);
    lines.push_back(std::move(json));
  }
  return lines;
}

SessionRecord ReadSession(const SessionPaths& paths) {
  SessionRecord record;
  record.events = ReadJsonLines(paths.records / "events.jsonl");
  record.receipts = ReadJsonLines(paths.records / "receipts.jsonl");
  record.consumedRewards = ReadJsonLines(paths.records / "consumed_rewards.jsonl");
  record.triggers = ReadJsonLines(paths.records / "triggers.jsonl");

  record.queuedEvents = QueuedRecords(paths.data / "new_kvr_analytics_binary_queue");
  record.lastEventId = ReadJson(paths.data / "Analytics" / "AnalyticsData.json").value("event_counter", 0);
  const Json inventory = ReadJson(paths.data / "App" / "Inventory_main_inventory.json");
  record.coins = InventoryCount(inventory, "PlayerCoins");
  const Json config = ReadJson(paths.data / "RemoteConfig" / "RemoteConfig.json");
  // When the setting is absent startCoins stays empty, which CheckCoins reports as a fault.
  if (config.contains("coins") && config["coins"].contains("start_coins"))
    record.startCoins = config["coins"]["start_coins"].get<int>();
  const Json triggerQueue = ReadOptionalJson(paths.data / "LiveOps" / "trigger_queue.json");
  if (triggerQueue.is_array()) record.pendingTriggers = triggerQueue.get<std::vector<Json>>();
  const Json store = ReadOptionalJson(paths.data / "DesktopStore" / "Transactions.json");
  if (store.is_object()) {
    // The file holds the number the next transaction will get, counted from 1: a 4 means three
    // were made.
    record.storeTransactions = store.value("next_transaction", 1) - 1;
    record.pendingStoreTransactions = store.value("pending", std::vector<Json>{});
  }

  for (const auto& log : paths.logs) {
    // The lines are split off before the bytes are moved into files; the other way round there
    // would be nothing left to split.
    std::string bytes = ReadBytes(log);
    for (std::string& line : Lines(bytes)) record.logLines.push_back(std::move(line));
    record.files.push_back({log, std::move(bytes)});
  }
  AddFolder(paths.data, record.files);
  AddFolder(paths.records, record.files);

  // Each secret's store, and its earlier generation beside it.
  const auto appInfo = paths.data / "AppInfo" / "AppInfoData.json";
  const auto advertisingId = paths.data / "AdvertisingId" / "AdvertisingIdData.json";
  // Both paths are listed whether or not they exist, since the list is only compared with scanned
  // files.
  for (const auto& store : {appInfo, advertisingId}) {
    record.secretStores.push_back(store);
    record.secretStores.push_back(store.string() + ".bak");
  }
  AddSecret(record, kTokenSecret, ReadJson(appInfo).value("game_server_token", Json()));
  // A missing store does not stop the read; CheckSecrets turns it into a fault.
  if (std::filesystem::exists(advertisingId)) AddSecret(record, kAdvertisingIdSecret, AdvertisingId(advertisingId));
  if (paths.signatureKey) AddSecret(record, kSignatureKeySecret, *paths.signatureKey);
  record.biddingTokenPrefix = paths.biddingTokenPrefix;
  return record;
}

}  // namespace session_check

#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace session_check {

using Json = nlohmann::json;

// The secrets' names in SessionRecord::secrets.
inline constexpr const char* kTokenSecret = "the game server token";
inline constexpr const char* kAdvertisingIdSecret = "the advertising id";
inline constexpr const char* kSignatureKeySecret = "the signature key";

// A file read whole, by its path, for the secret scan.
struct ScannedFile {
  std::filesystem::path path;
  std::string bytes;
};

// What one played session left behind: the game's data folder, the
// server's record files and the logs of every process. Plain data, so the
// checks can be shown faults by hand-made sessions.
struct SessionRecord {
  // The server's records, a JSON value a line ("events.jsonl", ...).
  std::vector<Json> events;
  std::vector<Json> receipts;
  std::vector<Json> consumedRewards;
  std::vector<Json> triggers;

  // The game's analytics: the records still queued, and the last id issued.
  std::vector<Json> queuedEvents;
  int lastEventId = 0;
  // The player's coins in "App/Inventory_main_inventory.json".
  int coins = 0;
  // "coins.start_coins" of the configuration the game applied.
  std::optional<int> startCoins;
  // The triggers still in "/LiveOps/trigger_queue.json".
  std::vector<Json> pendingTriggers;
  // The store stand-in's paid transactions: how many it made, and those
  // the game has not confirmed yet.
  int storeTransactions = 0;
  std::vector<Json> pendingStoreTransactions;

  // Every line of the logs, in order.
  std::vector<std::string> logLines;
  // Every file of the data folder and the records, and the logs.
  std::vector<ScannedFile> files;
  // The secrets' values, by what they are, and the stores that may hold them.
  std::map<std::string, std::string> secrets;
  std::vector<std::filesystem::path> secretStores;
  // Bidding tokens start with this text (empty: not looked for).
  std::string biddingTokenPrefix;
};

struct SessionPaths {
  std::filesystem::path data;
  std::filesystem::path records;
  std::vector<std::filesystem::path> logs;
  std::optional<std::string> signatureKey;
  std::string biddingTokenPrefix;
};

// Reads a session; throws std::runtime_error naming a file that is missing
// or does not parse where the session must have written it.
SessionRecord ReadSession(const SessionPaths& paths);

// The JSON lines of `path`, none when it does not exist; throws on a line
// that does not parse.
std::vector<Json> ReadJsonLines(const std::filesystem::path& path);

}  // namespace session_check

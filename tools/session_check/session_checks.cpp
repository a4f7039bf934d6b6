/*
 * Compares the traces one session left in different places and reports where they disagree. Each
 * check reads the same SessionRecord without changing it, groups the JSON lines by an id or a text
 * identity, and adds a fault for each mismatch between the groups. Coin changes come out of the
 * analytics events through KnownEvents and CoinTransactions, which both the payment and the coin
 * check use. The checks share no other state, so they can run in any order.
 */
#include "session_check/session_checks.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <regex>
#include <set>

namespace session_check {
namespace {

constexpr const char* kCurrencyTransaction = "Currency_Transaction";

// Exactly 200 counts; a line without a status reads as 0 and is left out.
bool Delivered(const Json& line) { return line.value("status", 0) == 200; }
// Wider than Delivered: a 204 counts here and not there.
bool Answered(const Json& line) {
  const int status = line.value("status", 0);
  return status >= 200 && status < 300;
}

// Every analytics record the game made that is known: delivered or queued,
// by id (a record delivered twice counts once here).
std::map<int, Json> KnownEvents(const SessionRecord& session) {
  // Keyed by id, so walking the map gives the events in ascending id order, whatever order they
  // arrived in. CheckCoins needs that order for its running balance.
  std::map<int, Json> events;
  for (const Json& line : session.events)
    if (Delivered(line)) events.emplace(line["event"].value("id", 0), line["event"]);
  // emplace keeps an entry that is already there, so for an event both delivered and queued the
  // delivered form stays.
  for (const Json& record : session.queuedEvents) events.emplace(record.value("id", 0), record);
  return events;
}

// The order of KnownEvents, ascending by id, is kept in the result.
std::vector<Json> CoinTransactions(const SessionRecord& session) {
  std::vector<Json> coins;
  for (const auto& [id, event] : KnownEvents(session)) {
    if (event.value("name", "") != kCurrencyTransaction || !event["payload"].is_object()) continue;
    if (event["payload"].value("type", "") == "coins") coins.push_back(event);
  }
  return coins;
}

// Adds up the coin items: two of 50 and 20 beside some other item give 70. Content that is not an
// array counts as 0 coins.
int CoinsOf(const Json& content) {
  int coins = 0;
  if (!content.is_array()) return coins;
  for (const Json& item : content)
    if (item.value("item_type", "") == "coins") coins += item.value("quantity", 0);
  return coins;
}

// to_string writes the minus itself, so only the plus is added; 0 becomes "+0".
std::string Signed(int amount) { return (amount < 0 ? "" : "+") + std::to_string(amount); }

}  // namespace

// Follows each payment through three groupings: receipts by transaction, consumptions by reward
// id, and coin grants by transaction. The receipts link the first two, since they name both the
// transaction and its reward.
CheckResult CheckPaidTransactions(const SessionRecord& session) {
  CheckResult result;
  // What the receipts of one transaction add up to. A repeated receipt with the same reward id
  // leaves the set at one entry, and created counts only those marked as a new reward.
  struct Paid {
    std::set<std::int64_t> rewards;
    int created = 0;
    int coins = 0;
  };
  std::map<std::string, Paid> paid;
  for (const Json& receipt : session.receipts) {
    if (!Delivered(receipt)) continue;
    Paid& transaction = paid[receipt.value("transaction_id", "")];
    transaction.rewards.insert(receipt.value("user_reward_id", std::int64_t{0}));
    transaction.created += receipt.value("new_reward", false) ? 1 : 0;
    // Assigned, not added: a repeated receipt describes the same reward again, and adding would
    // double its coins.
    transaction.coins = CoinsOf(receipt["content"]);
  }
  std::map<std::int64_t, std::vector<std::string>> consumptions;
  for (const Json& consumed : session.consumedRewards)
    consumptions[consumed.value("user_reward_id", std::int64_t{0})].push_back(consumed.value("outcome", ""));
  std::map<std::string, std::vector<int>> grants;
  for (const Json& event : CoinTransactions(session)) {
    const std::string transaction = event["payload"].value("iap_transaction_id", "");
    // Coin changes without a transaction id, such as spends, are not purchases and stay out of
    // this check.
    if (!transaction.empty()) grants[transaction].push_back(event["payload"].value("value", 0));
  }

  if (static_cast<int>(paid.size()) != session.storeTransactions)
    result.faults.push_back("the store made " + std::to_string(session.storeTransactions) +
                            " paid transaction(s), the server verified " + std::to_string(paid.size()));
  if (!session.pendingStoreTransactions.empty())
    result.faults.push_back(std::to_string(session.pendingStoreTransactions.size()) +
                            " store transaction(s) were never confirmed by the game");
  for (const auto& [transaction, record] : paid) {
    // Receipts (reward 7, new) and (reward 7, not new) pass with one id and one creation. Rewards
    // 7 and 8, both new, fail with two of each.
    if (record.rewards.size() != 1 || record.created != 1) {
      result.faults.push_back("transaction " + transaction + " made " + std::to_string(record.created) +
                              " reward(s) under " + std::to_string(record.rewards.size()) + " id(s)");
      // Without a single reward there is nothing definite to compare the consumption and the grant
      // with.
      continue;
    }
    const std::int64_t reward = *record.rewards.begin();
    // A repeated consume the server answers "already_consumed" changes nothing.
    const auto consumed = std::ranges::count(consumptions[reward], std::string("consumed"));
    // Both 0 and 2 are faults: the reward was left unconsumed or was consumed twice.
    if (consumed != 1)
      result.faults.push_back("reward " + std::to_string(reward) + " of transaction " + transaction + " was consumed " +
                              std::to_string(consumed) + " time(s)");
    const auto& granted = grants[transaction];
    const int coins = std::accumulate(granted.begin(), granted.end(), 0);
    // The empty test matters for a reward of 0 coins: with no grant the sum is 0 as well and would
    // match.
    if (granted.empty() || coins != record.coins)
      result.faults.push_back("transaction " + transaction + " was granted " + std::to_string(coins) + " coins in " +
                              std::to_string(granted.size()) + " grant(s), its reward holds " +
                              std::to_string(record.coins));
  }
  // The opposite direction: a grant with no verified receipt. Entries that the lookup in the loop
  // above created have their transaction in paid, so they raise nothing here.
  for (const auto& [transaction, granted] : grants)
    if (!paid.contains(transaction))
      result.faults.push_back("the game granted transaction " + transaction + " that the server never verified");
  // Filled in even when there are faults; it describes the session only when faults is empty.
  result.summary = std::to_string(paid.size()) + " paid transaction(s), each verified, consumed and granted once";
  return result;
}

// Replays the coin transactions from a balance of 0 in id order, compares each reported balance
// with the replayed one, and sums the amounts by kind for the summary.
CheckResult CheckCoins(const SessionRecord& session) {
  CheckResult result;
  const std::vector<Json> transactions = CoinTransactions(session);
  std::map<std::string, int> bySource;
  int balance = 0;
  int startGrants = 0;
  for (const Json& event : transactions) {
    const Json& payload = event["payload"];
    const int amount = payload.value("value", 0);
    const std::string source = payload.value("economy_source", "");
    // After a balance of 100, an amount of -30 that reports 80 is a fault, because 70 was due.
    if (balance + amount != payload.value("balance", 0))
      result.faults.push_back("coin transaction " + std::to_string(event.value("id", 0)) + " (" + source + " " +
                              Signed(amount) + ") leaves " + std::to_string(payload.value("balance", 0)) +
                              " after a balance of " + std::to_string(balance) + ": a change went unreported");
    // Continues from the reported balance, not the computed one, so one gap gives one fault
    // instead of repeating on each later transaction.
    balance = payload.value("balance", 0);
    // A free grant of another amount is not the starting grant and is summed under its source.
    const bool startGrant = source == "free" && session.startCoins && amount == *session.startCoins;
    startGrants += startGrant ? 1 : 0;
    // The first case that fits wins: the starting grant, then anything with a transaction id, then
    // negative amounts, and the rest under their own source.
    const std::string kind = startGrant                                         ? "start"
                             : !payload.value("iap_transaction_id", "").empty() ? "purchases"
                             : amount < 0                                       ? "spends"
                                                                                : source;
    bySource[kind] += amount;
  }
  if (!session.startCoins) result.faults.push_back("the applied configuration names no start_coins");
  // A missing start_coins already has its fault above, and there would be no amount to name here.
  if (session.startCoins && startGrants != 1)
    result.faults.push_back("the starting grant of " + std::to_string(*session.startCoins) + " coins came " +
                            std::to_string(startGrants) + " time(s)");
  // By now balance is the one the last transaction reported, or 0 when there were none; it must
  // match the inventory.
  if (balance != session.coins)
    result.faults.push_back("the player has " + std::to_string(session.coins) +
                            " coins, the reported transactions add up to " + std::to_string(balance));
  result.summary = "coins " + std::to_string(session.coins) + " =";
  // The map sorts the kinds by name, for example "coins 170 = purchases +100 spends -30 start
  // +100".
  for (const auto& [kind, amount] : bySource) result.summary += " " + kind + " " + Signed(amount);
  return result;
}

// Sorts the event ids into delivered and queued, then looks for ids in both, ids delivered more
// than once, ids out of range and ids in neither.
CheckResult CheckEvents(const SessionRecord& session) {
  CheckResult result;
  // Counts the lines themselves instead of using KnownEvents, which would hide a second delivery.
  std::map<int, int> deliveries;
  std::map<int, std::string> names;
  for (const Json& line : session.events) {
    if (!Delivered(line)) continue;
    const int id = line["event"].value("id", 0);
    ++deliveries[id];
    names[id] = line["event"].value("name", "");
  }
  std::set<int> queued;
  for (const Json& record : session.queuedEvents) {
    queued.insert(record.value("id", 0));
    names[record.value("id", 0)] = record.value("name", "");
  }
  for (const auto& [id, count] : deliveries) {
    if (count > 1)
      result.faults.push_back("event " + std::to_string(id) + " (" + names[id] + ") was delivered " +
                              std::to_string(count) + " times");
    if (queued.contains(id))
      result.faults.push_back("event " + std::to_string(id) + " (" + names[id] + ") was delivered and is still queued");
  }
  // Issued ids run from 1 to lastEventId. A record without an id reads as 0 and is caught here
  // too.
  for (const auto& [id, name] : names)
    if (id < 1 || id > session.lastEventId)
      result.faults.push_back("event " + std::to_string(id) + " (" + name + ") has an id the game never issued");
  // With a last id of 5, deliveries of 1, 2 and 4 and 5 still queued, only id 3 is lost. The lost
  // ids are reported as one count, not one fault each.
  int lost = 0;
  for (int id = 1; id <= session.lastEventId; ++id)
    if (!deliveries.contains(id) && !queued.contains(id)) ++lost;
  if (lost > 0)
    result.faults.push_back(std::to_string(lost) + " of " + std::to_string(session.lastEventId) +
                            " issued events were neither delivered nor queued");
  result.summary = "events 1.." + std::to_string(session.lastEventId) + ": " + std::to_string(deliveries.size()) +
                   " delivered, " + std::to_string(queued.size()) + " still queued";
  return result;
}

// Counts each distinct trigger twice, as logged by the game and as answered by the server, and
// compares the counts. Triggers have no id here, so equal ones are told apart only by number.
CheckResult CheckTriggers(const SessionRecord& session) {
  CheckResult result;
  // A trigger is its key and arguments (null arguments read as none).
  const auto identity = [](const std::string& key, const Json& arguments) {
    // nlohmann::json sorts object keys by default, so the same arguments written in another order
    // give the same text.
    return key + " " + (arguments.is_null() ? Json::object() : arguments).dump();
  };
  std::map<std::string, int> queued;
  std::map<std::string, int> received;
  static const std::regex kQueued(R"re(\[KVRLiveOps\] Trigger "([^"]*)" -> (\{.*\})$)re");
  for (const std::string& line : session.logLines) {
    std::smatch match;
    if (!std::regex_search(line, match, kQueued)) continue;
    // Parsing without exceptions gives a discarded value on bad text. The raw text then becomes a
    // JSON string, so the trigger is still counted, under its own identity.
    const Json arguments = Json::parse(match[2].str(), nullptr, false);
    ++queued[identity(match[1].str(), arguments.is_discarded() ? Json(match[2].str()) : arguments)];
  }
  // A trigger still waiting was logged but is not due at the server yet. Logged three times with
  // one pending leaves two that must have arrived.
  for (const Json& trigger : session.pendingTriggers)
    --queued[identity(trigger.value("key", ""), trigger.value("arguments", Json()))];
  for (const Json& line : session.triggers)
    if (Answered(line))
      ++received[identity(line["trigger"].value("key", ""), line["trigger"].value("arguments", Json()))];
  int total = 0;
  // This loop reports arrivals beyond the queued count and the next one shortfalls, so one trigger
  // cannot be reported by both.
  for (const auto& [trigger, count] : received) {
    total += count;
    // The lookup adds a missing trigger with a count of 0, so an arrival that was not logged is a
    // fault.
    if (count > queued[trigger])
      result.faults.push_back("trigger " + trigger + " reached the server " + std::to_string(count) +
                              " time(s), queued " + std::to_string(queued[trigger]));
  }
  for (const auto& [trigger, count] : queued)
    if (count > received[trigger])
      result.faults.push_back("trigger " + trigger + " was queued " + std::to_string(count) +
                              " time(s) and reached the server " + std::to_string(received[trigger]));
  result.summary = std::to_string(total) + " trigger(s) received once each, " +
                   std::to_string(session.pendingTriggers.size()) + " still queued";
  return result;
}

// Makes two separate comparisons: the purchases the log counts against the new receipts that name
// a product, and the positions sold for each creative against 0, 1, 2 and so on.
CheckResult CheckPopupPurchases(const SessionRecord& session) {
  CheckResult result;
  static const std::regex kLine(R"re(session: .*\bpopup purchases ([0-9]+))re");
  int logged = 0;
  for (const std::string& line : session.logLines) {
    std::smatch match;
    // The counts of all matching lines are added, since the logs can hold several session lines.
    if (std::regex_search(line, match, kLine)) logged += std::stoi(match[1].str());
  }
  std::vector<std::int64_t> offers;
  // A repeated receipt is not a new reward, and one without a product_id is not a popup offer;
  // neither may raise the count.
  for (const Json& receipt : session.receipts)
    if (Delivered(receipt) && receipt.value("new_reward", false) && receipt.contains("product_id"))
      offers.push_back(receipt.value("product_id", std::int64_t{0}));
  if (logged != static_cast<int>(offers.size()))
    result.faults.push_back("the bot bought " + std::to_string(logged) + " popup offer(s), the server verified " +
                            std::to_string(offers.size()));
  std::map<std::int64_t, std::vector<std::int64_t>> positions;
  for (const Json& line : session.triggers) {
    if (!Answered(line) || line["trigger"].value("key", "") != "creative_action") continue;
    const Json arguments = line["trigger"].value("arguments", Json::object());
    // Actions without a position belong to no sequence and are passed over.
    if (arguments.is_object() && arguments.contains("position"))
      positions[arguments.value("id", std::int64_t{0})].push_back(arguments.value("position", std::int64_t{-1}));
  }
  std::size_t steps = 0;
  for (auto& [creative, bought] : positions) {
    // Sorting drops the arrival order, so what is tested is that the positions have no gap and no
    // repeat. Positions 0, 1, 1 fail at index 2: step 1 was sold as purchase 3.
    std::ranges::sort(bought);
    for (std::size_t i = 0; i < bought.size(); ++i)
      if (bought[i] != static_cast<std::int64_t>(i))
        result.faults.push_back("creative " + std::to_string(creative) + " sold step " + std::to_string(bought[i]) +
                                " as its purchase " + std::to_string(i + 1));
    steps += bought.size();
  }
  result.summary = std::to_string(offers.size()) + " popup offer(s) bought and verified, " + std::to_string(steps) +
                   " of them sequence step(s) in order";
  return result;
}

// Searches the raw bytes of each scanned file for each secret's value, as a plain substring. An
// encoded or split value would not match.
CheckResult CheckSecrets(const SessionRecord& session) {
  CheckResult result;
  // An online session always holds these; without them the scan finds nothing.
  for (const char* secret : {kTokenSecret, kAdvertisingIdSecret})
    if (!session.secrets.contains(secret))
      result.faults.push_back(std::string(secret) + " is missing: nothing to look for");
  for (const ScannedFile& file : session.files) {
    // Compared as written, not resolved on disk. It works because ReadSession builds the store
    // paths and the scanned paths from the same data folder.
    if (std::ranges::find(session.secretStores, file.path) != session.secretStores.end()) continue;
    // The fault names the kind of secret and the file, and leaves the value out of the output.
    for (const auto& [what, value] : session.secrets)
      if (file.bytes.find(value) != std::string::npos) result.faults.push_back(what + " is in " + file.path.string());
    // An empty search text is found in any string, so without the first test each file would be a
    // fault.
    if (!session.biddingTokenPrefix.empty() && file.bytes.find(session.biddingTokenPrefix) != std::string::npos)
      result.faults.push_back("a bidding token is in " + file.path.string());
  }
  result.summary = std::to_string(session.files.size()) + " files and logs free of " +
                   std::to_string(session.secrets.size()) + " secret(s)" +
                   (session.biddingTokenPrefix.empty() ? "" : " and bidding tokens");
  return result;
}

}  // namespace session_check

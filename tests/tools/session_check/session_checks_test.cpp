/*
 * Runs the session checks on a hand-made record of one play session. GoodSession builds a record
 * in which coins, events, receipts, triggers and secrets all agree; one test expects each check to
 * accept it, and the others change a copy and look at the faults or summary returned. Because the
 * numbers in the record depend on each other, a change to GoodSession also affects the expected
 * texts and the array positions used by the fault table.
 */
#include "session_check/session_checks.h"

#include <gtest/gtest.h>

#include <functional>

namespace session_check {
namespace {

// The amount is signed, negative for a spend, and the balance is the one after the transaction.
// The transaction id ties a grant to its store receipt and stays empty for coins that were not
// bought.
Json CoinEvent(int id, int amount, int balance, const std::string& source, const std::string& transaction = "") {
  return {{"id", id},
          {"name", "Currency_Transaction"},
          {"payload",
           {{"type", "coins"},
            {"value", amount},
            {"balance", balance},
            {"economy_source", source},
            {"iap_transaction_id", transaction}}}};
}

// Wraps an event as the server recorded it. The status matters: the table shows that an event with
// status 400 counts as neither delivered nor queued.
Json Delivered(Json event) { return {{"status", 200}, {"event", std::move(event)}}; }

Json Trigger(const std::string& key, Json arguments) { return {{"key", key}, {"arguments", std::move(arguments)}}; }

// A session that holds together: the starting grant, a win, a purchase
// verified, consumed and granted, a spend still queued, and one trigger
// delivered and one still queued.
SessionRecord GoodSession() {
  SessionRecord session;
  session.startCoins = 200;
  // The balances form a chain: 0 + 200 = 200, + 10 = 210, + 1000 = 1210, and the queued spend of
  // 900 leaves 310. That is why coins is 310 although the last delivered event says 1210.
  session.events = {Delivered(CoinEvent(1, 200, 200, "free")), Delivered({{"id", 2}, {"name", "Game_End"}}),
                    Delivered(CoinEvent(3, 10, 210, "level_common")),
                    Delivered(CoinEvent(4, 1000, 1210, "iap_coins_1000", "DESKTOP.1"))};
  session.queuedEvents = {CoinEvent(5, -900, 310, "life_refill")};
  // Ids 1 to 4 are delivered and 5 is queued, which accounts for all five issued events.
  session.lastEventId = 5;
  session.coins = 310;
  session.storeTransactions = 1;
  // The quantity must equal the coins granted under the same transaction id, here 1000, and the
  // user_reward_id must match the consumed reward below.
  session.receipts = {{{"status", 200},
                       {"transaction_id", "DESKTOP.1"},
                       {"user_reward_id", 1001},
                       {"new_reward", true},
                       {"content", Json::array({{{"item_type", "coins"}, {"quantity", 1000}}})}}};
  session.consumedRewards = {{{"status", 200}, {"user_reward_id", 1001}, {"outcome", "consumed"}}};
  // The log is the list of triggers that were raised. The first appears among the received ones
  // and the second among the pending ones, so neither is lost or doubled.
  session.logLines = {"[Log] [KVRLiveOps] Trigger \"level_won\" -> {\"level\":1}",
                      "[Log] [KVRLiveOps] Trigger \"shop_open\" -> {}"};
  session.triggers = {{{"status", 200}, {"trigger", Trigger("level_won", {{"level", 1}})}}};
  session.pendingTriggers = {Trigger("shop_open", Json::object())};
  session.secrets = {{kTokenSecret, "token-5f3a"}, {kAdvertisingIdSecret, "5b1c0f3e-77aa-4d21"}};
  // The files that may hold the secrets. The same value in a file outside this list is a fault, so
  // run1.err has its token masked.
  session.secretStores = {"data/AppInfo/AppInfoData.json", "data/AdvertisingId/AdvertisingIdData.json"};
  session.files = {{"data/AppInfo/AppInfoData.json", R"({"game_server_token":"token-5f3a"})"},
                   {"data/AdvertisingId/AdvertisingIdData.json", "5b1c0f3e-77aa-4d21"},
                   {"run1.err", "[Log] token ********"}};
  // Bidding tokens are recognised by how they begin, not by a full known value.
  session.biddingTokenPrefix = "qmvtoken-";
  return session;
}

using Check = CheckResult (*)(const SessionRecord&);

TEST(SessionChecksTest, AGoodSessionHoldsEveryCheck) {
  const SessionRecord session = GoodSession();
  for (const Check check :
       {CheckPaidTransactions, CheckCoins, CheckEvents, CheckTriggers, CheckPopupPurchases, CheckSecrets}) {
    const CheckResult result = check(session);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(result.faults.empty()) << result.faults.front();
    EXPECT_FALSE(result.summary.empty());
  }
  // The terms add up to the balance: 10 + 1000 - 900 + 200 = 310.
  EXPECT_EQ(CheckCoins(session).summary, "coins 310 = level_common +10 purchases +1000 spends -900 start +200");
}

// The purchase made from the coin road's first step: its receipt names the
// creative's offer and its trigger the step's position.
TEST(SessionChecksTest, APopupPurchaseTheServerVerifiedHolds) {
  SessionRecord session = GoodSession();
  // The receipt in GoodSession has no product id, and without one the server counts as having
  // verified no popup offer.
  session.receipts.front()["product_id"] = 1201;
  session.triggers.push_back(
      {{"status", 200}, {"trigger", Trigger("creative_action", {{"id", 22}, {"position", 0}, {"index", 0}})}});
  // The bot's own count of popup purchases comes from this log line and is compared with the
  // verified receipts.
  session.logLines.push_back("session: won 4, purchases 1, popup purchases 1, popups 3");
  const CheckResult result = CheckPopupPurchases(session);
  EXPECT_TRUE(result.faults.empty()) << result.faults.front();
  EXPECT_EQ(result.summary, "1 popup offer(s) bought and verified, 1 of them sequence step(s) in order");
}

TEST(SessionChecksTest, ARepeatedConsumeTheServerIgnoresIsNoFault) {
  SessionRecord session = GoodSession();
  // The outcome decides: a second record marked consumed is a fault in the table below, while
  // already_consumed is not counted.
  session.consumedRewards.push_back({{"status", 200}, {"user_reward_id", 1001}, {"outcome", "already_consumed"}});
  const CheckResult result = CheckPaidTransactions(session);
  EXPECT_TRUE(result.faults.empty()) << result.faults.front();
}

TEST(SessionChecksTest, EachFaultIsFoundByItsCheck) {
  const struct {
    const char* what;
    std::function<void(SessionRecord&)> spoil;
    Check check;
    // Part of the expected fault text, so a row can leave out the wording it does not care about.
    const char* found;
  } cases[] = {
      {"a purchase granted twice",
       [](SessionRecord& s) {
         // The balance goes on from 310 to 1310. The player's coins stay as they were, which does
         // not matter here because this row runs the paid transaction check alone.
         s.events.push_back(Delivered(CoinEvent(6, 1000, 1310, "iap_coins_1000", "DESKTOP.1")));
         s.lastEventId = 6;
       },
       CheckPaidTransactions, "transaction DESKTOP.1 was granted 2000 coins in 2 grant(s), its reward holds 1000"},
      {"a purchase never granted", [](SessionRecord& s) { s.events.pop_back(); }, CheckPaidTransactions,
       "transaction DESKTOP.1 was granted 0 coins in 0 grant(s)"},
      {"a reward the server consumed twice",
       [](SessionRecord& s) { s.consumedRewards.push_back(s.consumedRewards.front()); }, CheckPaidTransactions,
       "reward 1001 of transaction DESKTOP.1 was consumed 2 time(s)"},
      {"a reward never consumed", [](SessionRecord& s) { s.consumedRewards.clear(); }, CheckPaidTransactions,
       "consumed 0 time(s)"},
      {"a receipt verified into a second reward",
       [](SessionRecord& s) {
         // Only the reward id differs, so one transaction now has two new rewards, 1001 and 1002.
         Json again = s.receipts.front();
         again["user_reward_id"] = 1002;
         s.receipts.push_back(again);
       },
       CheckPaidTransactions, "made 2 reward(s) under 2 id(s)"},
      {"a store transaction the server never saw", [](SessionRecord& s) { s.storeTransactions = 2; },
       CheckPaidTransactions, "the store made 2 paid transaction(s), the server verified 1"},
      {"a purchase left unconfirmed in the store",
       [](SessionRecord& s) {
         s.pendingStoreTransactions = {Json{{"transaction_id", "DESKTOP.1"}}};
       },
       CheckPaidTransactions, "1 store transaction(s) were never confirmed"},
      {"coins changed without a report", [](SessionRecord& s) { s.coins = 350; }, CheckCoins,
       "the player has 350 coins, the reported transactions add up to 310"},
      {"a transaction missing from the chain", [](SessionRecord& s) { s.events.erase(s.events.begin() + 2); },
       CheckCoins, "leaves 1210 after a balance of 200"},
      {"the starting grant twice",
       [](SessionRecord& s) {
         // The balance, the last event id and the player's coins all move along to 510, so the
         // sums still hold and the repeated grant is the one thing wrong.
         s.queuedEvents.push_back(CoinEvent(6, 200, 510, "free"));
         s.lastEventId = 6;
         s.coins = 510;
       },
       CheckCoins, "the starting grant of 200 coins came 2 time(s)"},
      {"an event delivered twice", [](SessionRecord& s) { s.events.push_back(s.events[1]); }, CheckEvents,
       "event 2 (Game_End) was delivered 2 times"},
      {"an event delivered and still queued", [](SessionRecord& s) { s.queuedEvents.push_back(s.events[1]["event"]); },
       CheckEvents, "event 2 (Game_End) was delivered and is still queued"},
      {"an event lost", [](SessionRecord& s) { s.events.erase(s.events.begin() + 1); }, CheckEvents,
       "1 of 5 issued events were neither delivered nor queued"},
      {"an event refused is not delivered", [](SessionRecord& s) { s.events[1]["status"] = 400; }, CheckEvents,
       "1 of 5 issued events"},
      {"a trigger sent twice", [](SessionRecord& s) { s.triggers.push_back(s.triggers.front()); }, CheckTriggers,
       "reached the server 2 time(s), queued 1"},
      {"a trigger lost", [](SessionRecord& s) { s.pendingTriggers.clear(); }, CheckTriggers,
       "trigger shop_open {} was queued 1 time(s) and reached the server 0"},
      {"a trigger refused is not received", [](SessionRecord& s) { s.triggers.front()["status"] = 422; }, CheckTriggers,
       "level_won"},
      {"a popup purchase the server never verified",
       [](SessionRecord& s) { s.logLines.push_back("session: won 4, purchases 1, popup purchases 1, popups 3"); },
       CheckPopupPurchases, "the bot bought 1 popup offer(s), the server verified 0"},
      {"a sequence step bought before the one before it",
       [](SessionRecord& s) {
         // Positions count from 0, so a first purchase at position 1 means that step 0 was
         // skipped.
         s.triggers.push_back(
             {{"status", 200}, {"trigger", Trigger("creative_action", {{"id", 22}, {"position", 1}})}});
       },
       CheckPopupPurchases, "creative 22 sold step 1 as its purchase 1"},
      {"a token in a log",
       [](SessionRecord& s) {
         // This file is not among the secret stores, and the token appears in it unmasked.
         s.files.push_back({"run2.err", "Authorization: Bearer token-5f3a"});
       },
       CheckSecrets, "the game server token is in run2.err"},
      {"no token to look for", [](SessionRecord& s) { s.secrets.erase(kTokenSecret); }, CheckSecrets,
       "the game server token is missing"},
      {"no advertising id to look for", [](SessionRecord& s) { s.secrets.erase(kAdvertisingIdSecret); }, CheckSecrets,
       "the advertising id is missing"},
      {"an advertising id in a record",
       [](SessionRecord& s) {
         s.files.push_back({"server/events.jsonl", "\"idfa\":\"5b1c0f3e-77aa-4d21\""});
       },
       CheckSecrets, "the advertising id is in server/events.jsonl"},
      {"a bidding token in a record",
       [](SessionRecord& s) {
         // The prefix is followed by other text, which the check has to find without knowing the
         // whole token.
         s.files.push_back({"server/events.jsonl", "\"qmvtoken-max-1-7f3a9c\""});
       },
       CheckSecrets, "a bidding token is in server/events.jsonl"},
  };
  for (const auto& c : cases) {
    // Each row gets a fresh record, so one row's damage cannot reach the next.
    SessionRecord session = GoodSession();
    c.spoil(session);
    const CheckResult result = c.check(session);
    bool found = false;
    // One change may cause several faults, so a match in whichever of them is enough.
    for (const auto& fault : result.faults) found = found || fault.find(c.found) != std::string::npos;
    // This message is also built when the check found nothing, hence the test for an empty list
    // before front().
    EXPECT_TRUE(found) << c.what << ": " << (result.faults.empty() ? "no fault" : result.faults.front());
  }
}

}  // namespace
}  // namespace session_check

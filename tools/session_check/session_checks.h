#pragma once

#include <string>
#include <vector>

#include "session_check/session_record.h"

namespace session_check {

// One invariant held to a session: what breaks it (none: it holds) and a
// line for the person reading the test's output.
struct CheckResult {
  std::vector<std::string> faults;
  std::string summary;
};

// Every paid store transaction was verified into one reward on the server,
// consumed there once, and granted once in the game with the reward's coins.
CheckResult CheckPaidTransactions(const SessionRecord& session);
// The coins are the sum of the reported coin transactions, the first the
// starting grant, each balance the one before plus its amount.
CheckResult CheckCoins(const SessionRecord& session);
// Every issued event id was delivered once or is still queued, never both.
CheckResult CheckEvents(const SessionRecord& session);
// Every trigger the game queued reached the server once or is still queued.
CheckResult CheckTriggers(const SessionRecord& session);
// The popup offers the bot says it bought ("popup purchases N" of each
// session line) are the server's new rewards bought with a creative's
// offer, and each step of an offer sequence was bought after the one
// before it (the "creative_action" positions 0, 1, ... of each creative).
CheckResult CheckPopupPurchases(const SessionRecord& session);
// No secret outside its store: not in any log, record or other file; the
// session must hold a token and an advertising id to look for.
CheckResult CheckSecrets(const SessionRecord& session);

}  // namespace session_check

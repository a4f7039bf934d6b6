// glimo_session_check --data DIR --records DIR [--log FILE]...
//                     [--bidding-token-prefix TEXT]: holds what an online
// session left behind (the game's data folder DIR, the local backend's
// records, the logs of both) to the invariants of session_checks.h; the
// signature key is read from $GLIMO_SIGNATURE_KEY. Prints a line per check
// and per fault; exits 0 when every check holds, 1 on a fault, 2 when the
// session cannot be read.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "session_check/session_checks.h"

int main(int argc, char** argv) {
  session_check::SessionPaths paths;
  if (const char* key = std::getenv("GLIMO_SIGNATURE_KEY"); key && *key) paths.signatureKey = key;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--data") == 0) {
      paths.data = argv[i + 1];
    } else if (std::strcmp(argv[i], "--records") == 0) {
      paths.records = argv[i + 1];
    } else if (std::strcmp(argv[i], "--log") == 0) {
      paths.logs.emplace_back(argv[i + 1]);
    } else if (std::strcmp(argv[i], "--bidding-token-prefix") == 0) {
      paths.biddingTokenPrefix = argv[i + 1];
    } else {
      break;
    }
  }
  if (argc % 2 == 0 || paths.data.empty() || paths.records.empty()) {
    std::fprintf(stderr, "usage: %s --data DIR --records DIR [--log FILE]... [--bidding-token-prefix TEXT]\n", argv[0]);
    return 2;
  }
  session_check::SessionRecord session;
  try {
    session = session_check::ReadSession(paths);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "session check: cannot read the session: %s\n", error.what());
    return 2;
  }
  bool holds = true;
  for (const auto check :
       {session_check::CheckPaidTransactions, session_check::CheckCoins, session_check::CheckEvents,
        session_check::CheckTriggers, session_check::CheckPopupPurchases, session_check::CheckSecrets}) {
    const session_check::CheckResult result = check(session);
    for (const auto& fault : result.faults) std::printf("session check: FAULT: %s\n", fault.c_str());
    if (result.faults.empty()) std::printf("session check: %s\n", result.summary.c_str());
    holds = holds && result.faults.empty();
  }
  return holds ? 0 : 1;
}

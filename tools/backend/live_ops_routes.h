#pragma once

#include <atomic>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backend/payments_ledger.h"
#include "backend/record_file.h"
#include "backend/signature_key.h"

namespace httplib {
class Server;
}

namespace glimo::backend {

// POST /api/v3/init, /api/v3/campaigns, /api/v3/catalog,
// /api/v3/events/current, /api/v2/events/open_chests and
// /api/v3/piggy_banks/current: the live-ops server. Requests carry no
// signature. A body that is not an object with every member of the common
// request (open chests: and a "chests" list) is answered 400. Init answers
// the authored catalogue ("catalog"), events and non-consumable store
// products (non_consumables.json), and the authored creatives
// and lasting creatives (init_creatives.json, init_lasting_creatives.json)
// when asked to serve them (the game's server does); campaigns answers the creatives of every authored campaign whose
// trigger the request carries; the catalogue, the events (also after
// opening chests) and the piggy bank answer their authored files. A
// request carrying a refused trigger is answered 422. The payments paths
// answer from the PaymentsLedger, whose unconsumed rewards the init answer
// carries.
//
// Faults, by query (?delay_ms=N, ?status=N, ?code=N, ?drop=1,
// ?malformed=1, ?fail_first=N answered 500) or scripted for the next
// requests in order.
class LiveOpsRoutes {
 public:
  struct Fault {
    long delayMs = 0;
    int status = 0;  // 0: answer normally
    bool drop = false;
    bool malformed = false;
    long code = 0;  // the "code" of a scripted status's body, when not 0
  };
  struct Request {
    std::string path;
    std::string body;
    bool signed_ = false;  // a "Signature" or "Authorization" header came
    int status = 0;
  };

  LiveOpsRoutes(const std::atomic<bool>& stopping, const std::filesystem::path& contentFolder,
                const SignatureKey& signatureKey);

  void Register(httplib::Server& server);

  void ScriptFaults(const std::string& path, const std::vector<Fault>& faults);
  // Requests that carry a trigger named `name` are refused from now on.
  void RefuseTrigger(std::string name);
  // `path` answers `body` from now on instead of its authored content.
  void ReplyWith(const std::string& path, std::string body);
  void ServeInitCreatives(bool serve) { serveInitCreatives_ = serve; }
  [[nodiscard]] std::vector<Request> Requests() const;
  PaymentsLedger& payments() { return payments_; }
  // Appends a JSON line per trigger an answered request carried (its path,
  // status and install id with the trigger) to `triggers`, and per
  // campaigns answer (its status, install id, trigger keys and the ids of
  // the creatives it served) to `campaigns`.
  void RecordTo(const std::filesystem::path& triggers, const std::filesystem::path& campaigns);

 private:
  struct Outcome;
  Outcome Answer(const std::string& path, const std::string& body, Fault fault);
  // A malformed fault cuts the body in half.
  static Outcome Shaped(Outcome outcome, const Fault& fault);
  static Outcome ScriptedStatus(const Fault& fault);
  void Record(const std::string& path, const std::string& body, const Outcome& outcome);

  const std::atomic<bool>& stopping_;
  mutable std::mutex lock_;
  std::string catalogue_;
  std::string campaigns_;
  std::string events_;
  std::string piggyBank_;
  std::map<std::string, std::string> replies_;
  std::string initCreatives_;
  std::string initLastingCreatives_;
  std::string nonConsumables_;
  std::atomic<bool> serveInitCreatives_{false};
  std::map<std::string, std::deque<Fault>> scripts_;
  std::vector<std::string> refused_;
  std::map<std::string, long> counts_;
  std::vector<Request> requests_;
  PaymentsLedger payments_;
  RecordFile triggerRecord_;
  RecordFile campaignRecord_;
};

}  // namespace glimo::backend

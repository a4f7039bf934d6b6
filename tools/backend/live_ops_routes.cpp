/*
 * Answers the live-ops and payments paths from authored JSON files, with faults mixed in for
 * tests. One shared handler picks the fault, logs the request, waits, has Answer build the body,
 * fills in the placeholders, then records the outcome and replies. The authored texts are loaded
 * once at construction and parsed again per request, so later edits on disk go unseen. One mutex
 * guards the scripts, counts, replacements and request log; it is not recursive, so the handler
 * must release it before calling Answer, which takes it too.
 */
#include "backend/live_ops_routes.h"

#include <httplib.h>

#include <array>
#include <charconv>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string_view>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr long kMaxFailFirst = 1000;
// These must be present, but a null value passes except for "attributes"; only "attributes" and
// "triggers" have their type checked.
constexpr std::array<std::string_view, 9> kRequestMembers{
    "app_id", "install_id", "app_version", "platform", "sdk_version", "utc_offset", "idfv", "attributes", "triggers"};

// Empty when the body is a common live-ops request, else what is wrong.
std::string CheckBody(const Json& body) {
  if (!body.is_object()) return "the body is not a JSON object";
  // Must run before the type checks below: a lookup with [] on a const object needs the member to
  // exist.
  for (std::string_view member : kRequestMembers)
    if (!body.contains(member)) return "missing " + std::string(member);
  if (!body["attributes"].is_array()) return "attributes must be a list";
  if (!body["triggers"].is_array() && !body["triggers"].is_null()) return "triggers must be a list or null";
  return {};
}

constexpr std::array<const char*, 11> kPaths{"/api/v3/init",
                                             "/api/v3/campaigns",
                                             "/api/v3/catalog",
                                             "/api/v3/events/current",
                                             "/api/v2/events/open_chests",
                                             "/api/v3/piggy_banks/current",
                                             "/api/v3/payments/signed_intent",
                                             "/api/v3/payments/verify",
                                             "/api/v3/payments/revoke",
                                             "/api/v3/payments/restore",
                                             "/api/v3/rewards/consume"};

// The parsed file, null when it does not parse.
Json Parsed(const std::string& text) {
  // A discarded value must not get into a reply, because it would be written out as text that is
  // not JSON.
  Json json = Json::parse(text, nullptr, false);
  return json.is_discarded() ? Json(nullptr) : json;
}
// The member of the authored events, an empty list when it is missing.
Json EventsMember(const Json& events, const char* name) {
  return events.is_object() && events.contains(name) ? events[name] : Json::array();
}

// Keeps the order and any duplicates of the request, and skips entries without a text "key". A
// null or missing list gives no keys.
std::vector<std::string> TriggerKeys(const Json& body) {
  std::vector<std::string> keys;
  if (!body.contains("triggers") || !body["triggers"].is_array()) return keys;
  for (const auto& trigger : body["triggers"])
    if (trigger.is_object() && trigger.contains("key") && trigger["key"].is_string()) keys.push_back(trigger["key"]);
  return keys;
}

LiveOpsRoutes::Fault QueryFault(const httplib::Request& request) {
  LiveOpsRoutes::Fault fault;
  fault.delayMs = ParamAsLong(request, "delay_ms", 0, 0, kMaxWaitMillis);
  fault.status = static_cast<int>(ParamAsLong(request, "status", 0, 0, 599));
  // Presence alone counts for this and "malformed": ?drop=0 drops as well.
  fault.drop = request.has_param("drop");
  fault.malformed = request.has_param("malformed");
  fault.code = ParamAsLong(request, "code", 0, 0, 1'000'000);
  return fault;
}

// Authored creatives name their files under "${server}", the address the
// request came to, and their ends as "${in_seconds:N}" (a JSON text, so the
// authored file stays JSON), which becomes the number of seconds since 1970
// N seconds from now.
void PutServerAddress(std::string& body, const httplib::Request& request) {
  static constexpr std::string_view kPlaceholder = "${server}";
  const std::string address = "http://" + request.get_header_value("Host");
  for (std::size_t at = body.find(kPlaceholder); at != std::string::npos; at = body.find(kPlaceholder, at))
    body.replace(at, kPlaceholder.size(), address);
  static constexpr std::string_view kInSeconds = "\"${in_seconds:";
  const auto now = std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                       .count();
  // The quotes belong to the placeholder, so the result is a JSON number: with now = 1000,
  // "${in_seconds:60}" in its quotes becomes 1060. The end + 2 takes in the closing brace and
  // quote.
  for (std::size_t at = body.find(kInSeconds); at != std::string::npos; at = body.find(kInSeconds, at)) {
    const std::size_t end = body.find("}\"", at);
    // A body cut by a malformed fault can end inside a placeholder; the rest is then left as it
    // is.
    if (end == std::string::npos) break;
    const std::string digits = body.substr(at + kInSeconds.size(), end - at - kInSeconds.size());
    long long seconds = 0;
    const auto [last, error] = std::from_chars(digits.data(), digits.data() + digits.size(), seconds);
    // The whole text must be a number. "-60" gives a time in the past, while "12x" or a number too
    // large for long long gives null.
    const std::string value =
        error == std::errc() && last == digits.data() + digits.size() ? std::to_string(now + seconds) : "null";
    body.replace(at, end + 2 - at, value);
  }
}

}  // namespace

struct LiveOpsRoutes::Outcome {
  int status = 200;
  std::string body;
  bool drop = false;
};

// The fallbacks are valid JSON, so a missing file still yields a usable value. The key is passed
// as a function, so the ledger can ask for the current one; signatureKey and stopping must outlive
// this object. payments_ is declared after the texts it is given, and members are built in
// declaration order, so those texts are loaded by then.
LiveOpsRoutes::LiveOpsRoutes(const std::atomic<bool>& stopping, const std::filesystem::path& contentFolder,
                             const SignatureKey& signatureKey)
    : stopping_(stopping),
      catalogue_(ReadFileOr(contentFolder / "catalog.json", "null")),
      campaigns_(ReadFileOr(contentFolder / "campaigns.json", "[]")),
      events_(ReadFileOr(contentFolder / "events.json", "{}")),
      piggyBank_(ReadFileOr(contentFolder / "piggy_bank.json", R"({"piggy_bank": null})")),
      initCreatives_(ReadFileOr(contentFolder / "init_creatives.json", "[]")),
      initLastingCreatives_(ReadFileOr(contentFolder / "init_lasting_creatives.json", "[]")),
      nonConsumables_(ReadFileOr(contentFolder / "non_consumables.json", "[]")),
      payments_([&signatureKey] { return signatureKey.Value(); }, catalogue_,
                {campaigns_, initCreatives_, initLastingCreatives_, piggyBank_}) {}

// The checks of the body and the refused triggers still come first. Payments paths ignore a
// replacement, as Answer returns for them before looking it up.
void LiveOpsRoutes::ReplyWith(const std::string& path, std::string body) {
  const std::lock_guard guard(lock_);
  replies_[path] = std::move(body);
}

void LiveOpsRoutes::ScriptFaults(const std::string& path, const std::vector<Fault>& faults) {
  const std::lock_guard guard(lock_);
  // Replaces whatever is left of an earlier script for this path.
  scripts_[path].assign(faults.begin(), faults.end());
}

void LiveOpsRoutes::RefuseTrigger(std::string name) {
  const std::lock_guard guard(lock_);
  refused_.push_back(std::move(name));
}

std::vector<LiveOpsRoutes::Request> LiveOpsRoutes::Requests() const {
  const std::lock_guard guard(lock_);
  return requests_;
}

void LiveOpsRoutes::Register(httplib::Server& server) {
  for (const char* path : kPaths) {
    server.Post(path, [this](const httplib::Request& request, httplib::Response& response) {
      Fault fault = QueryFault(request);
      {
        const std::lock_guard guard(lock_);
        // Counts all requests to the path, with or without the parameter, starting at 1: with
        // ?fail_first=2 on each, requests 1 and 2 get 500 and the third is answered normally.
        const long number = ++counts_[request.path];
        if (number <= ParamAsLong(request, "fail_first", 0, 0, kMaxFailFirst)) fault.status = 500;
        auto& script = scripts_[request.path];
        // A scripted fault replaces the one from the query whole, including a 500 from fail_first.
        // A default Fault in a script therefore means a normal answer.
        if (!script.empty()) {
          fault = script.front();
          script.pop_front();
        }
        // Logged before the wait with status 0, so Requests() also shows requests that are still
        // being answered.
        requests_.push_back(
            {request.path, request.body, request.has_header("Signature") || request.has_header("Authorization"), 0});
      }
      // Waits without the lock, so a delayed request does not hold up the others.
      Wait(fault.delayMs, stopping_);
      Outcome outcome = Answer(request.path, request.body, fault);
      PutServerAddress(outcome.body, request);
      {
        const std::lock_guard guard(lock_);
        // Finds the newest entry with this path and body that has no status yet. Identical
        // requests in flight at once are not told apart. A dropped answer is logged as -1.
        for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
          if (it->path == request.path && it->body == request.body && it->status == 0) {
            it->status = outcome.drop ? -1 : outcome.status;
            break;
          }
        }
      }
      // Comes before the reply is handed over, so the record is written by the time the client has
      // its answer.
      Record(request.path, request.body, outcome);
      response.status = outcome.status;
      if (outcome.drop) {
        SendHalfAndDrop(response, outcome.body, "application/json");
      } else {
        response.set_content(outcome.body, "application/json");
      }
    });
  }
}

LiveOpsRoutes::Outcome LiveOpsRoutes::Answer(const std::string& path, const std::string& body, Fault fault) {
  const Json request = Json::parse(body, nullptr, false);
  if (PaymentsLedger::Handles(path)) {
    // Returns before the ledger sees the request, so a scripted status leaves the ledger
    // untouched. A drop or malformed fault acts only on the finished answer, after the ledger has
    // handled the request.
    if (fault.status != 0) return ScriptedStatus(fault);
    const PaymentsLedger::Answer answer = payments_.Handle(path, request);
    return Shaped({answer.status, answer.body.dump(), fault.drop}, fault);
  }
  std::string problem = request.is_discarded() ? "the body is not JSON" : CheckBody(request);
  if (problem.empty() && path.ends_with("/open_chests") && !request["chests"].is_array())
    problem = "chests must be a list";
  // A bad body is answered 400 even when a status is scripted, and this answer is neither dropped
  // nor cut. The 422 for a refused trigger is sent whole too.
  if (!problem.empty()) return {400, Json{{"message", problem}}.dump(), false};
  if (fault.status != 0) return ScriptedStatus(fault);
  const std::vector<std::string> keys = TriggerKeys(request);
  // Held until the reply is built, since refused_ and replies_ can be changed by a test meanwhile.
  const std::lock_guard guard(lock_);
  for (const auto& key : keys)
    for (const auto& refused : refused_)
      if (key == refused) return {422, Json{{"message", "trigger refused: " + key}}.dump(), false};

  Json reply;
  const Json events = Parsed(events_);
  if (const auto replaced = replies_.find(path); replaced != replies_.end()) {
    reply = Parsed(replaced->second);
  } else if (path.ends_with("/init")) {
    // CheckBody only made sure the member exists, so an id that is not text is looked up as an
    // empty one.
    const std::string installId = request["install_id"].is_string() ? request["install_id"].get<std::string>() : "";
    reply = {{"catalog", Parsed(catalogue_)},
             {"creatives", serveInitCreatives_ ? Parsed(initCreatives_) : Json::array()},
             {"lasting_creatives", serveInitCreatives_ ? Parsed(initLastingCreatives_) : Json::array()},
             {"events", EventsMember(events, "events")},
             {"onboarding_events", EventsMember(events, "onboarding_events")},
             {"unconsumed_rewards", payments_.UnconsumedRewards(installId)},
             {"non_consumables", {{"store_ids", Parsed(nonConsumables_)}}}};
    // A creatives file that does not parse or holds something else would put a non-list here; the
    // client gets an empty list instead.
    if (!reply["creatives"].is_array()) reply["creatives"] = Json::array();
    if (!reply["lasting_creatives"].is_array()) reply["lasting_creatives"] = Json::array();
  } else if (path.ends_with("/catalog")) {
    reply = {{"catalog", Parsed(catalogue_)}};
  } else if (path.ends_with("/events/current") || path.ends_with("/open_chests")) {
    // Opening chests changes nothing here: both paths answer the same authored lists.
    reply = {{"events", EventsMember(events, "events")},
             {"onboarding_events", EventsMember(events, "onboarding_events")}};
  } else if (path.ends_with("/piggy_banks/current")) {
    reply = Parsed(piggyBank_);
  } else {
    Json creatives = Json::array();
    const Json campaigns = Json::parse(campaigns_, nullptr, false);
    if (campaigns.is_array()) {
      for (const auto& campaign : campaigns) {
        // Incomplete campaigns are passed over and do not fail the whole answer.
        if (!campaign.is_object() || !campaign.contains("trigger") || !campaign.contains("creatives")) continue;
        // Creatives come in the order of the campaigns file, not of the request: for keys a, b and
        // campaigns b, a, those of b come first. A key sent twice adds its creatives twice.
        for (const auto& key : keys)
          if (campaign["trigger"] == key)
            for (const auto& creative : campaign["creatives"]) creatives.push_back(creative);
      }
    }
    // The lasting creatives on offer ride along with every campaigns answer.
    reply = {{"creatives", creatives},
             {"lasting_creatives", serveInitCreatives_ ? Parsed(initLastingCreatives_) : Json::array()}};
  }
  return Shaped({200, reply.dump(), fault.drop}, fault);
}

void LiveOpsRoutes::RecordTo(const std::filesystem::path& triggers, const std::filesystem::path& campaigns) {
  triggerRecord_.Open(triggers);
  campaignRecord_.Open(campaigns);
}

// Takes the outcome after faults and placeholders were applied. A request body that is not an
// object leaves no line, though it was answered 400; refused and scripted answers are recorded
// with their status.
void LiveOpsRoutes::Record(const std::string& path, const std::string& body, const Outcome& outcome) {
  const Json request = Json::parse(body, nullptr, false);
  if (!request.is_object()) return;
  const Json installId = request.value("install_id", Json());
  const int status = outcome.drop ? -1 : outcome.status;
  if (request.contains("triggers") && request["triggers"].is_array())
    for (const Json& trigger : request["triggers"])
      triggerRecord_.Append({{"path", path}, {"status", status}, {"install_id", installId}, {"trigger", trigger}});
  if (!path.ends_with("/campaigns")) return;
  Json creatives = Json::array();
  // A cut body does not parse and an error body has no creatives, so both record an empty list. A
  // dropped answer is still whole here, so its ids are listed beside status -1. A creative without
  // an id is listed as null.
  if (const Json reply = Json::parse(outcome.body, nullptr, false); reply.is_object() && reply.contains("creatives"))
    for (const Json& creative : reply["creatives"])
      if (creative.is_object()) creatives.push_back(creative.value("id", Json()));
  campaignRecord_.Append({{"status", status},
                          {"install_id", installId},
                          {"triggers", TriggerKeys(request)},
                          {"creatives", std::move(creatives)}});
}

// With ?status=409&code=7 the body is the message and "code": 7; a code of 0 leaves the member
// out.
LiveOpsRoutes::Outcome LiveOpsRoutes::ScriptedStatus(const Fault& fault) {
  Json body{{"message", "scripted status"}};
  if (fault.code != 0) body["code"] = fault.code;
  return Shaped({fault.status, body.dump(), fault.drop}, fault);
}

LiveOpsRoutes::Outcome LiveOpsRoutes::Shaped(Outcome outcome, const Fault& fault) {
  // Only the body changes, the status stays: 11 bytes become the first 5.
  if (fault.malformed) outcome.body = outcome.body.substr(0, outcome.body.size() / 2);
  return outcome;
}

}  // namespace glimo::backend

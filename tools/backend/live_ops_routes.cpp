#include "backend/live_ops_routes.h"

#include <httplib.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr long kMaxFailFirst = 1000;
constexpr std::array<std::string_view, 9> kRequestMembers{
    "app_id", "install_id", "app_version", "platform", "sdk_version", "utc_offset", "idfv", "attributes", "triggers"};

// Empty when the body is a common live-ops request, else what is wrong.
std::string CheckBody(const Json& body) {
  if (!body.is_object()) return "the body is not a JSON object";
  for (std::string_view member : kRequestMembers)
    if (!body.contains(member)) return "missing " + std::string(member);
  if (!body["attributes"].is_array()) return "attributes must be a list";
  if (!body["triggers"].is_array() && !body["triggers"].is_null()) return "triggers must be a list or null";
  return {};
}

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
  fault.drop = request.has_param("drop");
  fault.malformed = request.has_param("malformed");
  return fault;
}

// Authored creatives name their files under "${server}", the address the
// request came to.
void PutServerAddress(std::string& body, const httplib::Request& request) {
  static constexpr std::string_view kPlaceholder = "${server}";
  const std::string address = "http://" + request.get_header_value("Host");
  for (std::size_t at = body.find(kPlaceholder); at != std::string::npos; at = body.find(kPlaceholder, at))
    body.replace(at, kPlaceholder.size(), address);
}

}  // namespace

struct LiveOpsRoutes::Outcome {
  int status = 200;
  std::string body;
  bool drop = false;
};

LiveOpsRoutes::LiveOpsRoutes(const std::atomic<bool>& stopping, const std::filesystem::path& contentFolder)
    : stopping_(stopping),
      catalogue_(ReadFileOr(contentFolder / "catalog.json", "null")),
      campaigns_(ReadFileOr(contentFolder / "campaigns.json", "[]")),
      initCreatives_(ReadFileOr(contentFolder / "init_creatives.json", "[]")) {}

void LiveOpsRoutes::ScriptFaults(const std::string& path, const std::vector<Fault>& faults) {
  const std::lock_guard guard(lock_);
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
  for (const char* path : {"/api/v3/init", "/api/v3/campaigns"}) {
    server.Post(path, [this](const httplib::Request& request, httplib::Response& response) {
      Fault fault = QueryFault(request);
      {
        const std::lock_guard guard(lock_);
        const long number = ++counts_[request.path];
        if (number <= ParamAsLong(request, "fail_first", 0, 0, kMaxFailFirst)) fault.status = 500;
        auto& script = scripts_[request.path];
        if (!script.empty()) {
          fault = script.front();
          script.pop_front();
        }
        requests_.push_back(
            {request.path, request.body, request.has_header("Signature") || request.has_header("Authorization"), 0});
      }
      Wait(fault.delayMs, stopping_);
      Outcome outcome = Answer(request.path, request.body, fault);
      PutServerAddress(outcome.body, request);
      {
        const std::lock_guard guard(lock_);
        for (auto it = requests_.rbegin(); it != requests_.rend(); ++it) {
          if (it->path == request.path && it->body == request.body && it->status == 0) {
            it->status = outcome.drop ? -1 : outcome.status;
            break;
          }
        }
      }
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
  if (const std::string problem = request.is_discarded() ? "the body is not JSON" : CheckBody(request);
      !problem.empty())
    return {400, Json{{"message", problem}}.dump(), false};
  if (fault.status != 0) return {fault.status, Json{{"message", "scripted status"}}.dump(), fault.drop};
  const std::vector<std::string> keys = TriggerKeys(request);
  const std::lock_guard guard(lock_);
  for (const auto& key : keys)
    for (const auto& refused : refused_)
      if (key == refused) return {422, Json{{"message", "trigger refused: " + key}}.dump(), false};

  Json reply;
  if (path.ends_with("/init")) {
    reply = {{"catalog", Json::parse(catalogue_, nullptr, false)},
             {"creatives", serveInitCreatives_ ? Json::parse(initCreatives_, nullptr, false) : Json::array()},
             {"lasting_creatives", Json::array()},
             {"events", Json::array()},
             {"onboarding_events", Json::array()},
             {"unconsumed_rewards", Json::array()},
             {"non_consumables", {{"store_ids", Json::array()}}}};
    if (reply["catalog"].is_discarded()) reply["catalog"] = nullptr;
    if (!reply["creatives"].is_array()) reply["creatives"] = Json::array();
  } else {
    Json creatives = Json::array();
    const Json campaigns = Json::parse(campaigns_, nullptr, false);
    if (campaigns.is_array()) {
      for (const auto& campaign : campaigns) {
        if (!campaign.is_object() || !campaign.contains("trigger") || !campaign.contains("creatives")) continue;
        for (const auto& key : keys)
          if (campaign["trigger"] == key)
            for (const auto& creative : campaign["creatives"]) creatives.push_back(creative);
      }
    }
    reply = {{"creatives", creatives}, {"lasting_creatives", Json::array()}};
  }
  Outcome outcome{200, reply.dump(), fault.drop};
  if (fault.malformed) outcome.body = outcome.body.substr(0, outcome.body.size() / 2);
  return outcome;
}

}  // namespace glimo::backend

#include "backend/events_log_route.h"

#include <httplib.h>

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::ordered_json;

constexpr std::array<std::string_view, 12> kRecordMembers{
    "id",      "name",    "game_type",  "screen_name", "argument_type", "argument_value",
    "subgame", "payload", "created_at", "app_version", "offline",       "session_id"};

bool IsTextOrNull(const Json& value) { return value.is_string() || value.is_null(); }

// Empty when the record is well formed, else what is wrong with it.
std::string CheckRecord(const Json& record) {
  if (!record.is_object() || record.size() != kRecordMembers.size()) return "a record is not an object of 12 members";
  std::size_t index = 0;
  for (const auto& [key, value] : record.items()) {
    if (key != kRecordMembers[index++]) return "record member " + key + " out of order";
  }
  if (!record["id"].is_number_integer() || !record["session_id"].is_number_integer()) return "bad id or session_id";
  if (!record["name"].is_string() || record["name"].get<std::string>().empty()) return "a record has no name";
  for (const char* key : {"game_type", "screen_name", "argument_type", "argument_value", "subgame"})
    if (!IsTextOrNull(record[key])) return std::string("bad ") + key;
  if (!record["payload"].is_object() && !record["payload"].is_null()) return "bad payload";
  if (!record["created_at"].is_string() || !record["app_version"].is_string() || !record["offline"].is_boolean())
    return "bad created_at, app_version or offline";
  return {};
}

void Answer(httplib::Response& response, int status, const std::string& message) {
  response.status = status;
  response.set_content(Json{{"code", status}, {"message", message}}.dump(), "application/json");
}

// The status a request is refused with and why; status 0 when it is not.
struct Refusal {
  int status = 0;
  std::string reason;
};

Refusal CheckBatch(const Json& body) {
  if (body.is_discarded() || !body.is_object() || !body.contains("wifi") || !body["wifi"].is_boolean() ||
      !body.contains("token") || !body["token"].is_string() || !body.contains("events") || !body["events"].is_array())
    return {400, "the body is not an analytics batch"};
  for (const Json& record : body["events"])
    if (std::string problem = CheckRecord(record); !problem.empty()) return {400, std::move(problem)};
  if (body["token"].get_ref<const std::string&>().empty()) return {401, "no token"};
  return {};
}

}  // namespace

void EventsLogRoute::Register(httplib::Server& server) {
  server.Post("/api/v4/events/log", [this](const httplib::Request& request, httplib::Response& response) {
    const Json body = Json::parse(request.body, nullptr, false);
    const std::string signature = signatureKey_.Refusal(request);
    Refusal refusal = signature.empty() ? CheckBatch(body) : Refusal{401, signature};
    const std::lock_guard guard(lock_);
    if (refusal.status == 0 && !(isIssued_ && isIssued_(body["token"].get<std::string>())))
      refusal = {401, "a token this server did not issue"};
    if (refusal.status != 0) {
      Answer(response, refusal.status, refusal.reason);
      if (log_) {
        std::fprintf(log_, "events/log: refused -> %d (%s)\n", refusal.status, refusal.reason.c_str());
        std::fflush(log_);
      }
      return;
    }
    const int status = TakeScriptedStatus(script_);
    batches_.push_back(Batch{request.body, status});
    for (const Json& record : body["events"])
      record_.Append({{"status", status}, {"wifi", body["wifi"]}, {"token_issued", true}, {"event", record}});
    if (log_) {
      std::string names;
      for (const Json& record : body["events"])
        names += (names.empty() ? "" : ", ") + record["name"].get<std::string>();
      std::fprintf(log_, "events/log: %zu event(s) -> %d: %s\n", body["events"].size(), status, names.c_str());
      std::fflush(log_);
    }
    if (status == 200) {
      response.set_content("{}", "application/json");
    } else {
      Answer(response, status, "scripted status");
    }
  });
}

void EventsLogRoute::ScriptStatuses(const std::vector<int>& statuses) {
  const std::lock_guard guard(lock_);
  script_.assign(statuses.begin(), statuses.end());
}

void EventsLogRoute::RecordTo(const std::filesystem::path& path) { record_.Open(path); }

void EventsLogRoute::KnowTokensBy(std::function<bool(const std::string&)> isIssued) {
  const std::lock_guard guard(lock_);
  isIssued_ = std::move(isIssued);
}

void EventsLogRoute::LogTo(std::FILE* out) {
  const std::lock_guard guard(lock_);
  log_ = out;
}

std::vector<EventsLogRoute::Batch> EventsLogRoute::Batches() const {
  const std::lock_guard guard(lock_);
  return batches_;
}

}  // namespace glimo::backend

#include "backend/push_tokens_route.h"

#include <httplib.h>

#include <nlohmann/json.hpp>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::ordered_json;

bool IsSubmission(const Json& body) {
  if (!body.is_object() || body.size() != 6) return false;
  for (const char* key : {"app_id", "install_id", "permission_level", "os", "build_variant"})
    if (!body.contains(key) || !body[key].is_string()) return false;
  return body.contains("push_token") && (body["push_token"].is_string() || body["push_token"].is_null());
}

}  // namespace

void PushTokensRoute::Register(httplib::Server& server) {
  server.Post("/api/push_tokens/submit", [this](const httplib::Request& request, httplib::Response& response) {
    const Json body = Json::parse(request.body, nullptr, false);
    if (body.is_discarded() || !IsSubmission(body)) {
      response.status = 400;
      response.set_content(R"({"message": "the body is not a push token submission"})", "application/json");
      return;
    }
    const std::lock_guard guard(lock_);
    const int status = TakeScriptedStatus(script_);
    submissions_.push_back(Submission{request.body, status});
    response.status = status;
    response.set_content("{}", "application/json");
  });
}

void PushTokensRoute::ScriptStatuses(const std::vector<int>& statuses) {
  const std::lock_guard guard(lock_);
  script_.insert(script_.end(), statuses.begin(), statuses.end());
}

std::vector<PushTokensRoute::Submission> PushTokensRoute::Submissions() const {
  const std::lock_guard guard(lock_);
  return submissions_;
}

}  // namespace glimo::backend

#include "backend/game_server_routes.h"

#include <httplib.h>

#include <array>
#include <nlohmann/json.hpp>
#include <random>
#include <string_view>

#include "backend/route_helpers.h"

namespace glimo::backend {
namespace {

using Json = nlohmann::json;

constexpr long kMaxFailFirst = 1000;

constexpr std::array<std::string_view, 17> kInitMembers{"token",
                                                        "app_version",
                                                        "idfv",
                                                        "device_model",
                                                        "os",
                                                        "language_code",
                                                        "idfa",
                                                        "session_id",
                                                        "screen",
                                                        "utc_offset",
                                                        "attribution",
                                                        "installed_applications",
                                                        "custom_attributes",
                                                        "install_mode",
                                                        "set_app_id",
                                                        "build_variant",
                                                        "ram_capacity"};
constexpr std::array<std::string_view, 3> kInstallMembers{"app_id", "install_id", "external_id"};

std::string NewToken() {
  std::random_device random;
  std::string token;
  for (int i = 0; i < 4; ++i) {
    char part[9];
    std::snprintf(part, sizeof part, "%08x", random());
    token += part;
  }
  return token;
}

std::string ErrorBody(long code, const std::string& message) {
  return Json{{"code", code}, {"message", message}}.dump();
}

// Empty when the body has every member of the request, else what is missing.
std::string CheckBody(const Json& body, bool install) {
  if (!body.is_object()) return "the body is not a JSON object";
  for (std::string_view member : kInitMembers)
    if (!body.contains(member)) return "missing " + std::string(member);
  if (install)
    for (std::string_view member : kInstallMembers)
      if (!body.contains(member) || !body[member].is_string()) return "missing " + std::string(member);
  if (!body["screen"].is_object() || !body["screen"]["width"].is_string() || !body["screen"]["height"].is_string())
    return "screen width and height must be strings";
  if (!body["installed_applications"].is_array()) return "installed_applications must be a list";
  if (!body["custom_attributes"].is_object()) return "custom_attributes must be an object";
  return {};
}

std::optional<std::string> Header(const httplib::Request& request, const char* name) {
  if (!request.has_header(name)) return std::nullopt;
  return request.get_header_value(name);
}

GameServerRoutes::Fault QueryFault(const httplib::Request& request) {
  GameServerRoutes::Fault fault;
  fault.delayMs = ParamAsLong(request, "delay_ms", 0, 0, kMaxWaitMillis);
  fault.status = static_cast<int>(ParamAsLong(request, "status", 0, 0, 599));
  fault.code = ParamAsLong(request, "code", 0, 0, 1'000'000);
  fault.drop = request.has_param("drop");
  fault.malformed = request.has_param("malformed");
  fault.noToken = request.has_param("no_token");
  fault.tokenBytes = static_cast<std::size_t>(ParamAsLong(request, "token_bytes", 0, 0, 16'000'000));
  return fault;
}

// What a handshake record keeps of the request: no secret of the player's.
nlohmann::ordered_json HandshakeRecord(const std::string& name, const Json& request, int status,
                                       const std::string& publicId) {
  const auto member = [&request](const char* key) {
    return request.is_object() && request.contains(key) ? nlohmann::ordered_json(request[key]) : nullptr;
  };
  return {{"handshake", name},
          {"status", status},
          {"install_id", member("install_id")},
          {"session_id", member("session_id")},
          {"app_version", member("app_version")},
          {"public_id", publicId.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(publicId)}};
}

}  // namespace

struct GameServerRoutes::Outcome {
  int status = 200;
  std::string body;
  bool drop = false;
  std::string note;
};

GameServerRoutes::GameServerRoutes(const std::atomic<bool>& stopping, SignatureKey& signatureKey,
                                   const std::filesystem::path& settingsDocument)
    : stopping_(stopping), signatureKey_(signatureKey), settings_(ReadFileOr(settingsDocument, "{}")) {}

void GameServerRoutes::SetSettings(std::string json) {
  const std::lock_guard guard(lock_);
  settings_ = std::move(json);
}

std::string GameServerRoutes::Settings() const {
  const std::lock_guard guard(lock_);
  return settings_;
}

void GameServerRoutes::ScriptFaults(const std::vector<Fault>& faults) {
  const std::lock_guard guard(lock_);
  script_.assign(faults.begin(), faults.end());
}

void GameServerRoutes::LogTo(std::FILE* out) {
  const std::lock_guard guard(lock_);
  log_ = out;
}

bool GameServerRoutes::IsIssued(const std::string& token) const {
  const std::lock_guard guard(lock_);
  return publicIds_.contains(token);
}

void GameServerRoutes::Issue(const std::string& token) {
  const std::lock_guard guard(lock_);
  IssueLocked(token);
}

void GameServerRoutes::IssueLocked(const std::string& token) {
  publicIds_.emplace(token, "player-" + std::to_string(publicIds_.size() + 1));
}

std::vector<GameServerRoutes::Handshake> GameServerRoutes::Handshakes() const {
  const std::lock_guard guard(lock_);
  return handshakes_;
}

void GameServerRoutes::Register(httplib::Server& server) {
  for (const char* path : {"/api/v4/install_init", "/api/v4/init"}) {
    server.Post(path, [this](const httplib::Request& request, httplib::Response& response) {
      Fault fault = QueryFault(request);
      long number = 0;
      {
        const std::lock_guard guard(lock_);
        number = ++requests_[request.path];
        if (!script_.empty()) {
          fault = script_.front();
          script_.pop_front();
        }
      }
      if (number <= ParamAsLong(request, "fail_first", 0, 0, kMaxFailFirst)) fault.status = 500;
      Wait(fault.delayMs, stopping_);
      const Outcome outcome = Answer(request.path, request.body, Header(request, "Signature"),
                                     Header(request, "X-KVR-HOST-VERSION"), Header(request, "Content-Type"), fault);
      response.status = outcome.status;
      if (outcome.drop) {
        SendHalfAndDrop(response, outcome.body, "application/json");
      } else {
        response.set_content(outcome.body, "application/json");
      }
    });
  }
}

GameServerRoutes::Outcome GameServerRoutes::Answer(const std::string& path, const std::string& body,
                                                   const std::optional<std::string>& signature,
                                                   const std::optional<std::string>& hostVersion,
                                                   const std::optional<std::string>& contentType, Fault fault) {
  const bool install = path.ends_with("/install_init");
  const std::string name = install ? "install_init" : "init";
  const std::lock_guard guard(lock_);
  Outcome outcome;
  std::string publicId;
  const Json request = Json::parse(body, nullptr, false);
  if (const std::string refusal = signatureKey_.Refusal(signature); !refusal.empty()) {
    outcome = {401, ErrorBody(1001, refusal), false, refusal};
  } else if (!hostVersion || hostVersion->empty() || !contentType || !contentType->starts_with("application/json")) {
    outcome = {400, ErrorBody(1002, "missing Content-Type or X-KVR-HOST-VERSION"), false, "bad headers"};
  } else if (const std::string problem = request.is_discarded() ? "the body is not JSON" : CheckBody(request, install);
             !problem.empty()) {
    outcome = {400, ErrorBody(1003, problem), false, problem};
  } else if (fault.status != 0) {
    outcome = {fault.status, ErrorBody(fault.code, "scripted status"), false, "scripted status"};
  } else {
    std::string token;
    if (install) {
      token = NewToken();
      if (fault.tokenBytes > token.size()) token.resize(fault.tokenBytes, '0');
      IssueLocked(token);
    } else if (request["token"].is_string()) {
      token = request["token"].get<std::string>();
    }
    const auto known = publicIds_.find(token);
    publicId = known == publicIds_.end() ? "" : known->second;
    if (token.empty()) {
      outcome = {422, ErrorBody(2000, "token is empty"), false, "no token"};
    } else if (known == publicIds_.end()) {
      outcome = {422, ErrorBody(2020, "invalid token"), false, "unknown token"};
    } else {
      nlohmann::ordered_json reply = nlohmann::ordered_json::object();
      if (install && !fault.noToken) reply["token"] = token;
      reply["account"] = {{"public_id", known->second}};
      reply["settings"] = nlohmann::ordered_json::parse(settings_, nullptr, false);
      if (reply["settings"].is_discarded()) reply["settings"] = nullptr;
      reply["progress"] = {{"version", 1}, {"install_id", request.value("install_id", Json())}};
      reply["update_required"] = nullptr;
      outcome = {200, reply.dump(), false, install ? "token issued to " + known->second : "welcome " + known->second};
      if (fault.malformed) {
        outcome.body = outcome.body.substr(0, outcome.body.size() / 2);
        outcome.note += ", body cut to half";
      }
    }
  }
  if (fault.drop) {
    outcome.drop = true;
    outcome.note += ", reply cut short";
  }
  handshakes_.push_back({path, body, signature, hostVersion, contentType, outcome.status});
  record_.Append(HandshakeRecord(name, request, outcome.status, publicId));
  if (log_) {
    std::fprintf(log_, "game server: %s -> %d (%s)\n", name.c_str(), outcome.status, outcome.note.c_str());
    std::fflush(log_);
  }
  return outcome;
}

}  // namespace glimo::backend

#include "backend/backend_server.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "backend/body_bounds.h"
#include "backend/remote_config_routes.h"
#include "backend/route_helpers.h"
#include "backend/test_routes.h"

namespace glimo::backend {
namespace {

std::filesystem::path GameConfigDocument() {
  return std::filesystem::path(GLIMO_ASSETS_DIR) / "Resources" / "RemoteConfig.json";
}

// The game server's configuration document, always an object.
nlohmann::ordered_json SettingsDocument(const GameServerRoutes& routes) {
  auto document = nlohmann::ordered_json::parse(routes.Settings(), nullptr, false);
  return document.is_discarded() || !document.is_object() ? nlohmann::ordered_json::object() : document;
}

}  // namespace

bool IsLoopbackHost(std::string_view host) { return host == "127.0.0.1" || host == "::1" || host == "localhost"; }

BackendServer::BackendServer()
    : server_(std::make_unique<httplib::Server>()),
      events_log_(signatureKey_),
      game_server_(stopping_, signatureKey_, GameConfigDocument()),
      live_ops_(stopping_, GLIMO_LIVEOPS_CONTENT_DIR, signatureKey_),
      live_ops_files_(stopping_, std::filesystem::path(GLIMO_LIVEOPS_CONTENT_DIR) / "files"),
      house_ad_videos_(stopping_, std::filesystem::path(GLIMO_HOUSE_ADS_DIR) / "videos", "/ads/videos/") {
  // Clients keep connections open; give every one a worker so a pool of
  // idle keep-alive connections cannot starve new ones.
  server_->new_task_queue = [] { return new httplib::ThreadPool(64); };
  server_->set_keep_alive_timeout(2);
  server_->set_read_timeout(5, 0);
  server_->set_write_timeout(5, 0);
  // One server per port: httplib's default (SO_REUSEPORT) lets a second
  // one bind it too, and the two would each answer part of the requests.
  server_->set_socket_options([](socket_t socket) {
    const int yes = 1;
    ::setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server_->set_payload_max_length(kMaxRequestBodyBytes);
  server_->set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
    // Refused before the body is read: a route never holds more than it can take.
    if (request.get_header_value<std::uint64_t>("Content-Length") > RequestBodyBound(request.path)) {
      response.status = 413;
      response.set_content("{\"error\":\"request body too large\"}", "application/json");
      return httplib::Server::HandlerResponse::Handled;
    }
    const std::lock_guard lock(hits_lock_);
    ++hits_[request.path];
    const auto redirect = redirects_.find(request.path);
    if (redirect == redirects_.end()) return httplib::Server::HandlerResponse::Unhandled;
    response.status = redirect->second.status;
    response.set_header("Location", redirect->second.location);
    return httplib::Server::HandlerResponse::Handled;
  });
  RegisterTestRoutes(*server_, stopping_);
  RegisterRemoteConfigRoutes(*server_, stopping_, signatureKey_, GameConfigDocument());
  events_log_.Register(*server_);
  push_tokens_.Register(*server_);
  game_server_.Register(*server_);
  level_packs_.Register(*server_);
  live_ops_.Register(*server_);
  live_ops_files_.Register(*server_);
  house_ad_videos_.Register(*server_);
  qmv_auction_.Register(*server_);
  events_log_.KnowTokensBy([this](const std::string& token) { return game_server_.IsIssued(token); });
}

BackendServer::~BackendServer() { Stop(); }

int BackendServer::Bind(const std::string& host, int port) {
  if (!IsLoopbackHost(host)) throw std::invalid_argument("the backend binds only to a loopback address, not " + host);
  host_ = host;
  port_ = port == 0 ? server_->bind_to_any_port(host) : server_->bind_to_port(host, port) ? port : -1;
  return port_;
}

std::string BackendServer::Address() const {
  const std::string name = host_.find(':') == std::string::npos ? host_ : "[" + host_ + "]";
  return "http://" + name + ":" + std::to_string(port_);
}

std::optional<std::string> BackendServer::ServeLevelPacks(const std::filesystem::path& folder) {
  auto set = level_packs_.Serve(folder, Address());
  if (!set) return std::nullopt;
  auto document = SettingsDocument(game_server_);
  document["configs"]["chapter_set"] = nlohmann::ordered_json::parse(*set);
  game_server_.SetSettings(document.dump());
  return set;
}

void BackendServer::RecordTo(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  game_server_.RecordTo(folder / "handshakes.jsonl");
  events_log_.RecordTo(folder / "events.jsonl");
  live_ops_.payments().RecordRequestsTo(folder / "intents.jsonl", folder / "receipts.jsonl",
                                        folder / "consumed_rewards.jsonl");
  live_ops_.RecordTo(folder / "triggers.jsonl", folder / "campaigns.jsonl");
}

void BackendServer::ServeHouseAds() {
  std::string record = ReadFileOr(std::filesystem::path(GLIMO_HOUSE_ADS_DIR) / "calmorren_ads.json", "{}");
  static constexpr std::string_view kServer = "${server}";
  const std::string address = Address();
  for (std::size_t at = record.find(kServer); at != std::string::npos; at = record.find(kServer, at))
    record.replace(at, kServer.size(), address);
  auto document = SettingsDocument(game_server_);
  document["ad_remote_config"]["calmorren_ads"] = nlohmann::ordered_json::parse(record);
  game_server_.SetSettings(document.dump());
}

void BackendServer::ServeBiddingUnit() {
  auto document = SettingsDocument(game_server_);
  auto& ads = document["ad_remote_config"];
  ads["mediation_settings"]["liftoff"]["android_app_id"] = "glimo-loopback";
  auto& units = ads["interstitial_adslots"]["adslots"]["main"]["adunits"];
  if (!units.is_array()) units = nlohmann::ordered_json::array();
  nlohmann::ordered_json unit = nlohmann::ordered_json::object();
  unit["adunit"] = {{"mediation", "liftoff"}, {"android_adunit_id", "glimo_int_liftoff"}};
  units.insert(units.begin(), std::move(unit));
  game_server_.SetSettings(document.dump());
}

bool BackendServer::Listen() { return server_->listen_after_bind(); }

void BackendServer::Stop() {
  stopping_ = true;
  server_->stop();
}

bool BackendServer::IsRunning() const { return server_->is_running(); }

void BackendServer::Redirect(const std::string& path, std::string location, int status) {
  const std::lock_guard lock(hits_lock_);
  redirects_.insert_or_assign(path, Redirection{std::move(location), status});
}

std::size_t BackendServer::HitCount(const std::string& path) const {
  const std::lock_guard lock(hits_lock_);
  const auto it = hits_.find(path);
  return it == hits_.end() ? 0 : it->second;
}

}  // namespace glimo::backend

#pragma once

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "backend/events_log_route.h"
#include "backend/game_server_routes.h"
#include "backend/level_pack_routes.h"
#include "backend/live_ops_files_route.h"
#include "backend/live_ops_routes.h"
#include "backend/push_tokens_route.h"
#include "backend/qmv_auction_route.h"
#include "backend/signature_key.h"

namespace httplib {
class Server;
}

namespace glimo::backend {

// True for the loopback names the server may bind to.
bool IsLoopbackHost(std::string_view host);

// The local backend. It binds only to a loopback address; the routes live
// in their own files and register on construction.
class BackendServer {
 public:
  BackendServer();
  ~BackendServer();
  BackendServer(const BackendServer&) = delete;
  BackendServer& operator=(const BackendServer&) = delete;

  // Binds `host` (loopback only, else std::invalid_argument) on `port`, or
  // on a free port when 0; returns the port, or -1 when binding failed (a
  // port another server listens on is never shared; errno says why).
  int Bind(const std::string& host, int port);
  // Serves until Stop(); call after Bind, on the thread that serves.
  bool Listen();
  void Stop();
  [[nodiscard]] bool IsRunning() const;
  [[nodiscard]] bool stopping() const { return stopping_; }

  // Serves the level packs of `folder` (LevelPackRoutes) and hands their
  // chapter set out as "configs.chapter_set" of the game server's
  // configuration document; call after Bind. Gives the chapter set, or
  // nullopt (changing nothing) when the folder has none.
  std::optional<std::string> ServeLevelPacks(const std::filesystem::path& folder);
  // Hands out the authored house ads ("ads/calmorren_ads.json", their
  // videos on /ads/videos/ of this server) as "calmorren_ads" of the game
  // server's "ad_remote_config"; call after Bind.
  void ServeHouseAds();
  // Puts a unit of the Liftoff network (and its app id), which bids on this
  // server's "/qmv/auction", at the top of the game server's interstitial
  // slot, so a game whose bidding address is this server ("qmvurl") bids
  // before the mediation fills; call after Bind.
  void ServeBiddingUnit();

  // Writes what the server records from now on as JSON lines, appended to
  // files in `folder` (made when missing): "handshakes.jsonl",
  // "events.jsonl", "intents.jsonl", "receipts.jsonl",
  // "consumed_rewards.jsonl", "triggers.jsonl" and "campaigns.jsonl", each
  // with the fields its route names. Throws std::filesystem::filesystem_error
  // when the folder cannot be made.
  void RecordTo(const std::filesystem::path& folder);

  // How many requests reached `path` (without query).
  [[nodiscard]] std::size_t HitCount(const std::string& path) const;
  // From now on answers every request to `path` with `status` (a 3xx) and
  // "Location: <location>" instead of its route.
  void Redirect(const std::string& path, std::string location, int status);

  EventsLogRoute& events_log() { return events_log_; }
  PushTokensRoute& push_tokens() { return push_tokens_; }
  GameServerRoutes& game_server() { return game_server_; }
  LiveOpsRoutes& live_ops() { return live_ops_; }
  LiveOpsFilesRoute& live_ops_files() { return live_ops_files_; }
  LiveOpsFilesRoute& house_ad_videos() { return house_ad_videos_; }
  QmvAuctionRoute& qmv_auction() { return qmv_auction_; }

 private:
  std::unique_ptr<httplib::Server> server_;
  // "http://<host>:<port>" once bound.
  [[nodiscard]] std::string Address() const;

  std::string host_;
  int port_ = -1;
  std::atomic<bool> stopping_{false};
  mutable std::mutex hits_lock_;  // hits_ and redirects_
  std::map<std::string, std::size_t> hits_;
  struct Redirection {
    std::string location;
    int status;
  };
  std::map<std::string, Redirection> redirects_;
  SignatureKey signatureKey_;
  EventsLogRoute events_log_;
  PushTokensRoute push_tokens_;
  GameServerRoutes game_server_;
  LevelPackRoutes level_packs_;
  LiveOpsRoutes live_ops_;
  LiveOpsFilesRoute live_ops_files_;
  LiveOpsFilesRoute house_ad_videos_;
  QmvAuctionRoute qmv_auction_{stopping_};
};

}  // namespace glimo::backend

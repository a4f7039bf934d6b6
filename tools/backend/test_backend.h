#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/backend_server.h"

namespace engine {
class PlayerLoop;
}

namespace glimo::backend {

// The local backend running on its own thread on 127.0.0.1 and a free
// port, for as long as this object lives.
class TestBackend {
 public:
  TestBackend();
  ~TestBackend();
  TestBackend(const TestBackend&) = delete;
  TestBackend& operator=(const TestBackend&) = delete;

  [[nodiscard]] int port() const { return port_; }
  // "http://127.0.0.1:<port>"
  [[nodiscard]] std::string BaseUrl() const;
  // BaseUrl() + path ("/echo/x").
  [[nodiscard]] std::string Url(const std::string& path) const;
  [[nodiscard]] std::size_t HitCount(const std::string& path) const { return server_.HitCount(path); }
  void Redirect(const std::string& path, std::string location, int status) {
    server_.Redirect(path, std::move(location), status);
  }
  EventsLogRoute& events_log() { return server_.events_log(); }
  PushTokensRoute& push_tokens() { return server_.push_tokens(); }
  GameServerRoutes& game_server() { return server_.game_server(); }
  LiveOpsRoutes& live_ops() { return server_.live_ops(); }
  LiveOpsFilesRoute& live_ops_files() { return server_.live_ops_files(); }
  QmvAuctionRoute& qmv_auction() { return server_.qmv_auction(); }
  std::optional<std::string> ServeLevelPacks(const std::filesystem::path& folder) {
    return server_.ServeLevelPacks(folder);
  }
  void ServeHouseAds() { server_.ServeHouseAds(); }
  void ServeBiddingUnit() { server_.ServeBiddingUnit(); }
  void RecordTo(const std::filesystem::path& folder) { server_.RecordTo(folder); }
  LiveOpsFilesRoute& house_ad_videos() { return server_.house_ad_videos(); }

 private:
  BackendServer server_;
  int port_ = -1;
  std::thread thread_;
};

// Steps `loop` by `frame_seconds` of game time per frame, letting real time
// pass between frames, until `done` holds or `timeout` of real time has
// gone; returns whether `done` held. Network replies need real time.
bool PumpUntil(engine::PlayerLoop& loop, const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5), double frame_seconds = 1.0 / 60.0);

}  // namespace glimo::backend

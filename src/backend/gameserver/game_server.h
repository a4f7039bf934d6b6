#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/api/i_analytics.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_attribution_manager.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_game_server.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/api/init_response.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/cancellation.h"
#include "foundation/http/i_http_connection.h"
#include "foundation/lifecycle/lifecycle_events.h"
#include "foundation/lifecycle/system_date_time_provider.h"
#include "foundation/logger_factory.h"

namespace Calmorren::GameServer {

// The handshake with the game server: "install_init" while no token is
// stored, else "init". A failed attempt is retried after min(n x 10 s,
// MaxReconnectionCooldown) of scaled frame time, for ever; one handshake
// runs at a time and later callers join it. Resume and focus reconnect once
// the cooldown has passed since the last success; an attribution or
// advertising-id change reconnects at once (joining a running retry loop).
// Requests end at the web layer's time-out as a reply with status 0.
class GameServer final : public IGameServer {
 public:
  struct Services {
    std::shared_ptr<IGameServerRequestBuilder> requestBuilder;
    std::shared_ptr<Http::IHttpConnection> connection;
    std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider;
    std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider;
    std::shared_ptr<Analytics::IAnalytics> analytics;
    std::shared_ptr<DateTimeProvider::IDateTimeProvider> dateTimeProvider;
    std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider;
  };
  struct Triggers {
    AppLifecycle::ILifecycleEvents& lifecycleEvents;
    AdvertisingId::IAdvertisingIdManager& advertisingIdManager;
    Attribution::IAttributionManager& attributionManager;
  };

  static constexpr TimeSpan kAttemptPauseStep = std::chrono::seconds(10);
  // The longest token kept: it is stored and sent back with every request,
  // so a longer one is refused as a failed attempt.
  static constexpr std::size_t kMaxTokenBytes = 4096;

  GameServer(Logging::ILoggerFactory& loggerFactory, Services services, Triggers triggers);
  // Ends every wait of a running handshake; nothing resumes afterwards.
  ~GameServer() override;
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  engine::Task<> Connect() override;
  // A fresh handshake once any running attempt has ended.
  engine::Task<> Reconnect();

  [[nodiscard]] TimeSpan MaxReconnectionCooldown() const { return maxReconnectionCooldown_; }
  void SetMaxReconnectionCooldown(TimeSpan cooldown) { maxReconnectionCooldown_ = cooldown; }
  [[nodiscard]] bool HasReconnectionCooldownPassed() const;

 private:
  engine::Task<bool> ConnectInternal(int attempt);
  engine::Task<bool> SendInstallRequest(int attempt, DateTime started, std::int64_t startupMs);
  engine::Task<bool> SendInitRequest(int attempt, DateTime started, std::int64_t startupMs);
  bool HandleInitResponse(const Http::HttpResponse<>& reply, const Data::InitResponse* data,
                          const std::optional<Data::ErrorResponse>& error, int attempt);
  void LogFailure(int attempt, const Http::HttpResponse<>& reply, std::string_view why);
  [[nodiscard]] double MillisecondsSince(DateTime started) const;
  std::optional<engine::Task<>> JoinIfPending(const std::optional<engine::TaskCompletionSource<>>& signal);
  void OnResumed(const char* line);
  void OnIdentityChanged(const char* line);

  Services services_;
  std::shared_ptr<Logging::ILogger<>> logger_;
  std::optional<engine::TaskCompletionSource<>> attemptCompletion_;
  std::optional<engine::TaskCompletionSource<>> connectionCompletion_;
  std::optional<engine::TaskCompletionSource<>> reconnectCompletion_;
  DateTime lastConnectionTime_ = DateTime::MinValue();
  TimeSpan maxReconnectionCooldown_ = std::chrono::seconds(120);
  bool isConnectionExplicitlyInitiated_ = false;
  engine::CancellationTokenSource disposed_;
  engine::Subscription pauseSubscription_;
  engine::Subscription focusSubscription_;
  engine::Subscription attributionSubscription_;
  engine::Subscription advertisingIdSubscription_;
};

}  // namespace Calmorren::GameServer

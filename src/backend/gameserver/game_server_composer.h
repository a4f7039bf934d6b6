#pragma once

#include <memory>

#include "analytics/api/i_analytics.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_attribution_manager.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_remote_config_provider.h"
#include "backend/api/i_session_info_provider.h"
#include "backend/gameserver/game_server.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::GameServer {

// Builds the game-server client: the request builder over the identity,
// device, session, advertising-id and attribution services, and a
// connection to IAppInfoProvider::GameRuntimeUri signed with its key and
// carrying the host-version header (plain HTTP is refused except to this
// machine: requests then end with no reply). Initialize starts Connect
// without waiting for it.
class GameServerComposer final : public Host::Builder::IHostComposer {
 public:
  struct Needs {
    Logging::ILoggerFactory& loggerFactory;
    std::shared_ptr<DateTimeProvider::IDateTimeProvider> dateTimeProvider;
    std::shared_ptr<AppInfo::IDeviceInfoProvider> deviceInfoProvider;
    std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider;
    std::shared_ptr<AppInfo::IStartupTimeProvider> startupTimeProvider;
    std::shared_ptr<Sessions::ISessionInfoProvider> sessionInfoProvider;
    std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager;
    std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider;
    std::shared_ptr<Analytics::IAnalytics> analytics;
    std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents;
    std::shared_ptr<Attribution::IAttributionManager> attributionManager;
  };

  explicit GameServerComposer(const Needs& needs);

  void Initialize() override { gameServer_->Connect().Forget(); }
  [[nodiscard]] std::shared_ptr<IGameServer> GameServer() const { return gameServer_; }

 private:
  // Kept because the client subscribes to them for its whole life.
  std::shared_ptr<AppLifecycle::ILifecycleEvents> lifecycleEvents_;
  std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager_;
  std::shared_ptr<Attribution::IAttributionManager> attributionManager_;
  std::shared_ptr<::Calmorren::GameServer::GameServer> gameServer_;
};

}  // namespace Calmorren::GameServer

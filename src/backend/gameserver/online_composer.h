#pragma once

#include <filesystem>
#include <memory>

#include "backend/attribution/attribution_composer.h"
#include "backend/gameserver/game_server_composer.h"
#include "device/api/i_push_notifications.h"

namespace Calmorren::GameServer {

// The one entry the SDK host uses for install attribution and the game
// server. Make it after the analytics, session and remote-configuration
// composers and before the host initialises any composer: its constructor
// adds the attribution manager to the hub's "Global" sinks, which the hub's
// opening then starts. Initialize (after the remote-configuration provider
// has been initialised) starts the handshake without waiting for it.
//
// Before the provider initialises, the remote configuration registry must
// hold Attribution::AttributionRecordsRegistrar's records. The game-server
// address and signature key are the app info provider's (AppData, or the
// ServerConnection the app-info composer was given).
class OnlineComposer final : public Host::Builder::IHostComposer {
 public:
  struct Needs {
    GameServerComposer::Needs gameServer;  // its attribution manager is filled in here
    std::shared_ptr<PushNotifications::IPushNotifications> pushNotifications;
    // The attribution SDK; the desktop stand-in records its calls, and with
    // a log file a person can follow them there.
    std::shared_ptr<platform::adjust::AdjustSdk> adjustSdk = std::make_shared<platform::adjust::AdjustSdk>();
    std::optional<std::filesystem::path> adjustCallLog;
  };

  explicit OnlineComposer(Needs needs);

  void Initialize() override;

  [[nodiscard]] std::shared_ptr<Attribution::IAttributionManager> AttributionManager() const {
    return attribution_->AttributionManager();
  }
  [[nodiscard]] std::shared_ptr<IGameServer> GameServer() const { return gameServer_->GameServer(); }

 private:
  std::unique_ptr<Attribution::AttributionComposer> attribution_;
  std::unique_ptr<GameServerComposer> gameServer_;
};

}  // namespace Calmorren::GameServer

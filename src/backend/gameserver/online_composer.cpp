/*
 * Wires install attribution to the game server. The attribution composer is built first so that
 * its manager can be placed in the game server's needs, and Initialize starts the two in that same
 * order.
 */
#include "backend/gameserver/online_composer.h"

#include "engine/runtime/log.h"

namespace Calmorren::GameServer {

OnlineComposer::OnlineComposer(Needs needs) {
  if (needs.adjustCallLog) {
    try {
      std::filesystem::create_directories(needs.adjustCallLog->parent_path());
      needs.adjustSdk->calls().WriteTo(*needs.adjustCallLog);
    } catch (const std::exception& error) {
      // The call log is for a person to read; the game goes on without it.
      engine::Log::Warning(std::string("Attribution call log not written: ") + error.what());
    }
  }
  GameServerComposer::Needs& server = needs.gameServer;
  attribution_ = std::make_unique<Attribution::AttributionComposer>(
      server.remoteConfigProvider, server.appInfoProvider, std::move(needs.pushNotifications), server.loggerFactory,
      *server.analytics, std::move(needs.adjustSdk));
  // Has to precede the next line, because the game-server composer is built from these needs and
  // takes its attribution manager from them.
  server.attributionManager = attribution_->AttributionManager();
  gameServer_ = std::make_unique<GameServerComposer>(server);
}

void OnlineComposer::Initialize() {
  attribution_->Initialize();
  gameServer_->Initialize();
}

}  // namespace Calmorren::GameServer

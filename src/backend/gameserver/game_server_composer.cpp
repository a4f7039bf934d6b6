#include "backend/gameserver/game_server_composer.h"

#include "backend/api/server_connection.h"
#include "backend/gameserver/game_server_request_builder.h"
#include "backend/identity/app_set_data_provider.h"
#include "backend/identity/cross_promotion_data_provider.h"
#include "foundation/json_serializer.h"

namespace Calmorren::GameServer {

GameServerComposer::GameServerComposer(const Needs& needs)
    : lifecycleEvents_(needs.lifecycleEvents),
      advertisingIdManager_(needs.advertisingIdManager),
      attributionManager_(needs.attributionManager) {
  Serialization::JsonSerializer serializer;
  auto builder = std::make_shared<GameServerRequestBuilder>(
      GameServerRequestBuilder::Services{needs.advertisingIdManager,
                                         CrossPromotionDataProvider::Create(needs.loggerFactory, serializer),
                                         AppSetDataProvider::Create(), needs.sessionInfoProvider,
                                         needs.deviceInfoProvider, needs.appInfoProvider, needs.attributionManager},
      RequestPlatform::Current(), needs.loggerFactory.GetLogger({"KVRSDK", GameServerConstants::LogTag}));
  auto connection = AppInfo::MakeServerConnection(
      needs.appInfoProvider->GameRuntimeUri(), &needs.loggerFactory, needs.appInfoProvider->SignatureKey(),
      Http::UnityHttpConnection::Headers{{GameServerConstants::HostVersionHeader, GameServerConstants::HostVersion}});
  using Client = ::Calmorren::GameServer::GameServer;
  gameServer_ = std::make_shared<Client>(
      needs.loggerFactory,
      Client::Services{std::move(builder), std::move(connection), needs.remoteConfigProvider, needs.appInfoProvider,
                       needs.analytics, needs.dateTimeProvider, needs.startupTimeProvider},
      Client::Triggers{*lifecycleEvents_, *advertisingIdManager_, *attributionManager_});
}

}  // namespace Calmorren::GameServer

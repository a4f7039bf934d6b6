#pragma once

#include <memory>

#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_app_set_id_provider.h"
#include "backend/api/i_attribution_manager.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_game_server.h"
#include "backend/api/i_session_info_provider.h"
#include "backend/gameserver/request_platform.h"
#include "foundation/logger.h"

namespace Calmorren::GameServer {

// Fills the handshake bodies from the app's identity, the device, the play
// session, the attribution, the advertising id, the app-set id and the
// maker's installed apps. Errors of those providers end the build. The
// builder must outlive the tasks it returns.
class GameServerRequestBuilder final : public IGameServerRequestBuilder {
 public:
  static constexpr int kAdvertisingIdTimeoutMs = 10000;
  // A plug-in that never answers must not hold the handshake for ever;
  // after this the body carries an empty app-set id.
  static constexpr int kAppSetIdTimeoutMs = 10000;

  struct Services {
    std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager;
    std::shared_ptr<ICrossPromotionDataProvider> crossPromotionDataProvider;
    std::shared_ptr<IAppSetIdProvider> appSetIdProvider;
    std::shared_ptr<Sessions::ISessionInfoProvider> sessionInfoProvider;
    std::shared_ptr<AppInfo::IDeviceInfoProvider> deviceInfoProvider;
    std::shared_ptr<AppInfo::IAppInfoProvider> appInfoProvider;
    std::shared_ptr<Attribution::IAttributionManager> attributionManager;
  };

  GameServerRequestBuilder(Services services, RequestPlatform platform, std::shared_ptr<Logging::ILogger<>> logger);

  engine::Task<Data::InstallRequest> CreateInstallRequest() override;
  engine::Task<Data::InitRequest> CreateInitRequest() override;

 private:
  engine::Task<> FillInitRequestData(Data::InitRequest& request);
  engine::Task<std::string> FetchAppSetId();

  Services services_;
  RequestPlatform platform_;
  std::shared_ptr<Logging::ILogger<>> logger_;
};

}  // namespace Calmorren::GameServer

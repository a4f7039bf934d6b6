#pragma once

#include <memory>
#include <optional>

#include "backend/api/app_data.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/api/i_data_regulations_info_provider.h"
#include "backend/api/i_device_info_provider.h"
#include "backend/api/i_remote_config_provider.h"
#include "device/api/i_i2loc_service.h"
#include "foundation/lifecycle/host_composer.h"

namespace Calmorren::AppInfo {

// The app-info package inside the SDK host: the app info provider over the
// app data, build number, operating system and remote "debug" record; the
// data-regulations provider over its file; the device info and start-up
// time providers. Initialising does nothing. `appData` replaces the
// built-in app data (the launch's server address).
class AppInfoComposer final : public Host::Builder::IHostComposer {
 public:
  AppInfoComposer(std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager,
                  std::shared_ptr<I2Loc::II2LocService> localizationService,
                  std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                  std::optional<AppData> appData = std::nullopt);

  void Initialize() override {}

  std::shared_ptr<IAppInfoProvider> AppInfoProvider;
  std::shared_ptr<IDeviceInfoProvider> DeviceInfoProvider;
  std::shared_ptr<IDataRegulationsInfoProvider> DataRegulationsInfoProvider;
  std::shared_ptr<IStartupTimeProvider> StartupTimeProvider;
};

}  // namespace Calmorren::AppInfo

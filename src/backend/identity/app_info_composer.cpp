/*
 * Does its wiring in the constructor, so the four public providers can be shared as soon as the
 * composer exists. Helpers are made first and then moved into the providers that use them.
 */
#include "backend/identity/app_info_composer.h"

#include "backend/api/remote_config_data_source.h"
#include "backend/identity/app_info_provider.h"
#include "backend/identity/build_number_provider.h"
#include "backend/identity/data_regulations_info_provider.h"
#include "backend/identity/device_info_provider.h"
#include "backend/identity/operating_system_provider.h"
#include "backend/identity/startup_time_provider.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::AppInfo {

AppInfoComposer::AppInfoComposer(std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager,
                                 std::shared_ptr<I2Loc::II2LocService> localizationService,
                                 std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                                 std::optional<AppData> appData) {
  auto buildNumberProvider = BuildNumberProvider::Create();
  auto operatingSystemProvider = OperatingSystemProvider::Create();
  // After this line the optional holds a value, which the dereference further down relies on. The
  // built-in data is fetched only when the caller passed none.
  if (!appData) appData = AppDataProvider::GetAppData();
  auto debugConfig = std::make_shared<RemoteConfig::RemoteConfigDataSource<DebugConfig>>(
      std::move(remoteConfigProvider), std::nullopt);
  // Inside this class the bare name means the data member, so the type has to be written with its
  // namespace. The parameters moved here must not be used afterwards.
  AppInfoProvider = std::make_shared<AppInfo::AppInfoProvider>(
      std::move(buildNumberProvider), std::move(advertisingIdManager), std::move(localizationService),
      std::move(*appData), std::move(debugConfig), std::move(operatingSystemProvider));
  // The default record handed to the file source has the consent status NotDetermined, so no
  // consent is assumed from it.
  DataRegulationsInfoProvider = std::make_shared<AppInfo::DataRegulationsInfoProvider>(
      std::make_shared<Data::PersistentDataSource<DataRegulationsInfoData>>(
          AppInfoConstants::DataRegulationsInfoDataPath, AppInfoConstants::DefaultDataRegulationsData()));
  DeviceInfoProvider = std::make_shared<AppInfo::DeviceInfoProvider>(
      DeviceDisplay::Create(), LanguageCodeProvider::Create(), MemoryInfoProvider::Create());
  StartupTimeProvider = AppInfo::StartupTimeProvider::Create();
}

}  // namespace Calmorren::AppInfo

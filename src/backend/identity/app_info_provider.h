#pragma once

#include <memory>
#include <optional>
#include <string>

#include "backend/api/app_data.h"
#include "backend/api/i_advertising_id_manager.h"
#include "backend/api/i_app_info_provider.h"
#include "backend/identity/app_info_data.h"
#include "backend/identity/app_info_panel.h"
#include "backend/identity/build_number_provider.h"
#include "backend/identity/debug_config.h"
#include "backend/identity/operating_system_provider.h"
#include "device/api/i_i2loc_service.h"
#include "foundation/data_source.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::AppInfo {

// Backed by the built-in app data and the per-install "AppInfo/AppInfoData.json".
// Made once per run: counts the start, fixes the previous version and
// saves the record.
class AppInfoProvider final : public IAppInfoProvider {
 public:
  AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                  std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager,
                  std::shared_ptr<I2Loc::II2LocService> localizationService, AppData appData,
                  std::shared_ptr<Data::IDataSource<DebugConfig>> debugConfigDataSource,
                  std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider);

  [[nodiscard]] bool IsDebugMode() override;
  [[nodiscard]] const std::optional<GameServer::Data::UpdateRequest>& UpdateRequest() const override {
    return _appInfoData._updateRequest;
  }
  [[nodiscard]] const std::optional<GameServer::Data::AccountInfo>& AccountInfo() const override {
    return _appInfoData._accountInfo;
  }
  [[nodiscard]] DateTime InstallDate() const override { return _appInfoData._installDate; }
  [[nodiscard]] std::int32_t AppStartCount() const override { return _appInfoData._appStartCount; }
  [[nodiscard]] bool FirstStartup() const override { return _appInfoData._appStartCount == 1; }
  [[nodiscard]] Versioning::SemanticVersion AppVersion() const override;
  [[nodiscard]] const Versioning::SemanticVersion& PreviousAppVersion() const override { return _previousAppVersion; }
  [[nodiscard]] std::string BuildNumber() const override { return _buildNumberProvider->BuildNumber(); }
  [[nodiscard]] std::string OperatingSystem() const override { return _operatingSystemProvider->OperatingSystem(); }
  [[nodiscard]] std::string Idfv() const override;
  [[nodiscard]] std::string AdvertisingId() const override { return _advertisingIdManager->AdvertisingId(); }
  [[nodiscard]] std::string CurrentLanguageCode() const override { return _localizationService->CurrentLanguageCode(); }
  [[nodiscard]] std::string InstallId() const override { return _appInfoData._installId.value_or(""); }
  [[nodiscard]] std::string ExternalId() const override { return _appInfoData._externalId.value_or(""); }
  [[nodiscard]] std::string BuildVariant() const override { return _appData._buildVariant; }
  [[nodiscard]] std::optional<std::string> AppId() const override { return _appData._appId; }
  [[nodiscard]] std::optional<std::string> GameRuntimeUri() const override { return _appData.GameRuntimeUri(); }
  [[nodiscard]] std::optional<std::string> SignatureKey() const override { return _appData.SignatureKey(); }
  [[nodiscard]] std::optional<std::string> GameServerToken() const override { return _appInfoData._gameServerToken; }
  [[nodiscard]] AppInfo::Environment Environment() const override { return _appData._environment; }
  [[nodiscard]] std::optional<std::string> GetGameRuntimeUri(AppInfo::Environment environment) const override {
    return _appData.GetGameRuntimeUri(environment);
  }
  [[nodiscard]] std::optional<std::string> GetBaseUri(AppInfo::Environment environment) const override {
    return _appData.GetBaseUri(environment);
  }
  void SetGameServerToken(const std::optional<std::string>& token) override;
  void SetUpdateRequest(const std::optional<GameServer::Data::UpdateRequest>& updateRequest) override;
  void SetAccountInfo(const std::optional<GameServer::Data::AccountInfo>& accountInfo) override;

 private:
  void Save();

  std::shared_ptr<Data::PersistentDataSource<AppInfoData>> _appInfoDataSource;
  AppInfoData _appInfoData;
  std::shared_ptr<IBuildNumberProvider> _buildNumberProvider;
  std::shared_ptr<AdvertisingId::IAdvertisingIdManager> _advertisingIdManager;
  std::shared_ptr<I2Loc::II2LocService> _localizationService;
  std::shared_ptr<IOperatingSystemProvider> _operatingSystemProvider;
  AppData _appData;
  std::shared_ptr<Data::IDataSource<DebugConfig>> _debugConfigDataSource;
  mutable bool versionWarned_ = false;
  Versioning::SemanticVersion _previousAppVersion;
  // The developer window's "App Info" entry, while a loop runs.
  std::unique_ptr<AppInfoDebug> _debug;
};

}  // namespace Calmorren::AppInfo

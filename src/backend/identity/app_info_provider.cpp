#include "backend/identity/app_info_provider.h"

#include "backend/identity/app_info_data_recovery.h"
#include "backend/identity/lenient_version.h"
#include "engine/runtime/application.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/system_info.h"

namespace Calmorren::AppInfo {

AppInfoProvider::AppInfoProvider(std::shared_ptr<IBuildNumberProvider> buildNumberProvider,
                                 std::shared_ptr<AdvertisingId::IAdvertisingIdManager> advertisingIdManager,
                                 std::shared_ptr<I2Loc::II2LocService> localizationService, AppData appData,
                                 std::shared_ptr<Data::IDataSource<DebugConfig>> debugConfigDataSource,
                                 std::shared_ptr<IOperatingSystemProvider> operatingSystemProvider)
    : _appInfoDataSource(std::make_shared<Data::PersistentDataSource<AppInfoData>>(
          AppInfoConstants::AppInfoDataPath, AppInfoConstants::DefaultAppInfoData())),
      _appInfoData(LoadAppInfoData(*_appInfoDataSource)),
      _buildNumberProvider(std::move(buildNumberProvider)),
      _advertisingIdManager(std::move(advertisingIdManager)),
      _localizationService(std::move(localizationService)),
      _operatingSystemProvider(std::move(operatingSystemProvider)),
      _appData(std::move(appData)),
      _debugConfigDataSource(std::move(debugConfigDataSource)),
      _previousAppVersion(AppVersion()) {
  ++_appInfoData._appStartCount;
  const std::string current = _previousAppVersion.ToString();
  if (_appInfoData._appVersion) _previousAppVersion = ReadVersionLeniently(*_appInfoData._appVersion);
  _appInfoData._appVersion = current;
  Save();
  if (engine::PlayerLoop* loop = engine::PlayerLoop::TryCurrent())
    _debug = std::make_unique<AppInfoDebug>(*this, loop->Service<devtools::DebugMethodRepository>());
}

bool AppInfoProvider::IsDebugMode() {
  const auto loaded = _debugConfigDataSource->Load();
  return !loaded.IsError() && loaded.Result && loaded.Result->_isDebugMode;
}

Versioning::SemanticVersion AppInfoProvider::AppVersion() const {
  bool lenient = false;
  Versioning::SemanticVersion version = ReadVersionLeniently(engine::Application::Version(), &lenient);
  if (lenient && !versionWarned_) {
    versionWarned_ = true;
    engine::Log::Warning("App version '" + engine::Application::Version() + "' is not a semantic version; read as " +
                         version.ToString());
  }
  return version;
}

std::string AppInfoProvider::Idfv() const { return engine::SystemInfo::DeviceUniqueIdentifier(); }

void AppInfoProvider::SetGameServerToken(const std::optional<std::string>& token) {
  _appInfoData._gameServerToken = token;
  Save();
}

void AppInfoProvider::SetUpdateRequest(const std::optional<GameServer::Data::UpdateRequest>& updateRequest) {
  _appInfoData._updateRequest = updateRequest;
  Save();
}

void AppInfoProvider::SetAccountInfo(const std::optional<GameServer::Data::AccountInfo>& accountInfo) {
  _appInfoData._accountInfo = accountInfo;
  Save();
}

void AppInfoProvider::Save() {
  if (const auto saved = _appInfoDataSource->Save(_appInfoData); saved.IsError())
    engine::Log::Error("Saving " + _appInfoDataSource->path().string() +
                       " failed with the error code: " + std::to_string(saved.ErrorCode));
}

}  // namespace Calmorren::AppInfo

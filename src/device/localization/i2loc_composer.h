#pragma once

#include <memory>

#include "backend/api/i_remote_config_provider.h"
#include "device/localization/host_i2loc_proxy.h"
#include "device/localization/i2loc_service.h"

namespace Calmorren::Host::I2Loc {

// Builds the localisation service and installs the host proxy in the
// localisation package; Initialize starts the package with the built-in
// sheet, and each remote sheet url replaces it.
class I2LocComposer {
 public:
  static constexpr const char* kBuiltInSheet = "BuiltInConfigs/localizations";

  I2LocComposer(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                std::function<Calmorren::I2Loc::Proxy::Host::LocalizationAppData()> appData);

  [[nodiscard]] std::shared_ptr<Calmorren::I2Loc::II2LocService> I2LocService() const { return _service; }
  [[nodiscard]] platform::localization::LocalizationManager& Package() const { return *_package; }
  void Initialize();

 private:
  std::shared_ptr<platform::localization::LocalizationManager> _package;
  std::shared_ptr<Calmorren::I2Loc::II2LocService> _service;
  std::shared_ptr<Calmorren::I2Loc::Proxy::Host::HostI2LocProxy> _proxy;
};

// The sheet at a "resources://<name>" url, from the built-in resources;
// none for any other url.
std::optional<std::string> FetchLocalizationSheet(const std::string& url);

}  // namespace Calmorren::Host::I2Loc

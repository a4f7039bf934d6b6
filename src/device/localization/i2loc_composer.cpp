/*
 * Sets up localisation in two stages. The constructor creates the package with its sheet loader,
 * the service over it and the proxy that reports new sheet urls; Initialize then loads the
 * built-in sheet and starts the package.
 */
#include "device/localization/i2loc_composer.h"

#include "backend/api/remote_config_data_source.h"
#include "engine/runtime/log.h"
#include "foundation/resource_text.h"

namespace Calmorren::Host::I2Loc {

using Calmorren::I2Loc::Proxy::Host::HostI2LocProxy;
using Calmorren::I2Loc::Proxy::Host::LocalizationConfigInfo;

std::optional<std::string> FetchLocalizationSheet(const std::string& url) {
  constexpr std::string_view scheme = "resources://";
  if (!url.starts_with(scheme)) return std::nullopt;
  return Data::LoadResourceText(std::string_view(url).substr(scheme.size()));
}

// The service is built from _package, so _package must stay declared before _service in the class.
I2LocComposer::I2LocComposer(std::shared_ptr<RemoteConfig::IRemoteConfigProvider> remoteConfigProvider,
                             std::function<Calmorren::I2Loc::Proxy::Host::LocalizationAppData()> appData)
    : _package(std::make_shared<platform::localization::LocalizationManager>(&FetchLocalizationSheet)),
      _service(std::make_shared<Calmorren::I2Loc::I2LocService>(_package)),
      _proxy(std::make_shared<HostI2LocProxy>(
          std::make_shared<RemoteConfig::RemoteConfigDataSource<LocalizationConfigInfo>>(
              std::move(remoteConfigProvider), std::nullopt),
          std::move(appData))) {
  _package->SetProxy(_proxy);
}

void I2LocComposer::Initialize() {
  // Makes a repeated call harmless: the built-in sheet is not loaded again over one that arrived
  // later.
  if (_package->IsInitialized()) return;
  // The sheet goes in before the package starts. If it is missing or rejected, the error is logged
  // and the package is started all the same.
  if (const auto sheet = Data::LoadResourceText(kBuiltInSheet); !sheet || !_package->LoadSheet(*sheet))
    engine::Log::Error(std::string("The built-in translation sheet \"") + kBuiltInSheet + "\" is missing or damaged");
  _package->Initialize();
}

}  // namespace Calmorren::Host::I2Loc

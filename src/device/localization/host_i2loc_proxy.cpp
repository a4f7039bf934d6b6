/*
 * Connects the remote localisation settings to the callback the localisation package registers.
 */
#include "device/localization/host_i2loc_proxy.h"

namespace Calmorren::I2Loc::Proxy::Host {

// Subscribes through _config, as the parameter is already moved from. _updated is declared last,
// so the callback it uses exists before it and outlives it.
HostI2LocProxy::HostI2LocProxy(std::shared_ptr<Data::IDataSource<LocalizationConfigInfo>> config,
                               std::function<LocalizationAppData()> appData)
    : _config(std::move(config)),
      _appData(std::move(appData)),
      _updated(_config->Updated().Subscribe([this](const std::optional<LocalizationConfigInfo>& info) {
        // An update without a record or without a url is ignored, which leaves the current sheet
        // in place.
        if (_callback && info && info->_url) _callback(*info->_url);
      })) {}

}  // namespace Calmorren::I2Loc::Proxy::Host

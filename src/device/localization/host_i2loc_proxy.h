#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "device/localization/localization_config_info.h"
#include "engine/runtime/event.h"
#include "foundation/data_source.h"
#include "platform/localization/localization_manager.h"

namespace Calmorren::I2Loc::Proxy::Host {

// The app data the package sees (the composition root adapts the app
// information to it).
struct LocalizationAppData {
  std::int32_t Environment = 0;  // Production 0, Staging 1
  std::string AppId;
};

// Hands every update of "configs.localizations" to the package's callback;
// an update before the package registered reaches nobody.
class HostI2LocProxy final : public platform::localization::II2LocProxy {
 public:
  HostI2LocProxy(std::shared_ptr<Data::IDataSource<LocalizationConfigInfo>> config,
                 std::function<LocalizationAppData()> appData);

  [[nodiscard]] LocalizationAppData AppData() const { return _appData(); }
  [[nodiscard]] std::int32_t Environment() const override { return AppData().Environment; }
  [[nodiscard]] std::string AppId() const override { return AppData().AppId; }
  void RegisterFetchedLocalizationUrl(std::function<void(const std::string&)> callback) override {
    _callback = std::move(callback);
  }

 private:
  std::shared_ptr<Data::IDataSource<LocalizationConfigInfo>> _config;
  std::function<LocalizationAppData()> _appData;
  std::function<void(const std::string&)> _callback;
  engine::Subscription _updated;
};

}  // namespace Calmorren::I2Loc::Proxy::Host

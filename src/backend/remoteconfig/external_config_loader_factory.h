#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "backend/remoteconfig/i_external_config_loader.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/logger_factory.h"

namespace Calmorren::RemoteConfig {

// Makes one loader per record type, storing its ConfigInfo under
// "RemoteConfigInfo/<key>" with the default url
// "resources://BuiltInConfigs/<last key segment>". The logger factory and
// the downloader must outlive the loaders.
class ExternalConfigLoaderFactory final : public IExternalConfigLoaderFactory {
 public:
  static constexpr std::string_view InfoFolder = "RemoteConfigInfo/";
  static constexpr std::string_view BuiltInConfigsUrl = "resources://BuiltInConfigs/";

  ExternalConfigLoaderFactory(std::shared_ptr<FileDownloader::IFileDownloader> downloader,
                              Logging::ILoggerFactory& loggerFactory)
      : _downloader(std::move(downloader)), _loggerFactory(loggerFactory) {}

  std::unique_ptr<IExternalConfigLoader> Create(const RemoteConfigDefinition& definition) override;
  void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) override {
    _analytics = std::move(listener);
  }

  // The default ConfigInfo of a key: its last "."-separated segment after
  // the built-in prefix.
  static ConfigInfo DefaultConfigInfo(std::string_view key);

 private:
  std::shared_ptr<FileDownloader::IFileDownloader> _downloader;
  Logging::ILoggerFactory& _loggerFactory;
  std::shared_ptr<IRemoteConfigAnalyticsEventListener> _analytics;
};

}  // namespace Calmorren::RemoteConfig

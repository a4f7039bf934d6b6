#pragma once

#include <memory>

#include "backend/api/i_remote_config_provider.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/lifecycle/host_composer.h"
#include "foundation/logger_factory.h"

namespace Calmorren::RemoteConfig {

struct RemoteConfigProviderFactory {
  // The built-in document "RemoteConfig", the cache "RemoteConfig/RemoteConfig.json"
  // and the external loaders over the downloader. The logger factory must
  // outlive the provider.
  static std::shared_ptr<IRemoteConfigProvider> CreateProvider(
      Logging::ILoggerFactory& loggerFactory, std::shared_ptr<FileDownloader::IFileDownloader> fileDownloader,
      std::shared_ptr<const RemoteConfigRegistry> registry);
};

// The remote-configuration package inside the SDK host: builds the provider
// when made and initialises it when the host initialises its composers.
class RemoteConfigComposer final : public Host::Builder::IHostComposer {
 public:
  RemoteConfigComposer(Logging::ILoggerFactory& loggerFactory,
                       std::shared_ptr<FileDownloader::IFileDownloader> fileDownloader,
                       std::shared_ptr<const RemoteConfigRegistry> registry)
      : RemoteConfigProvider(RemoteConfigProviderFactory::CreateProvider(loggerFactory, std::move(fileDownloader),
                                                                         std::move(registry))) {}

  void Initialize() override { RemoteConfigProvider->Initialize(); }

  const std::shared_ptr<IRemoteConfigProvider> RemoteConfigProvider;
};

}  // namespace Calmorren::RemoteConfig

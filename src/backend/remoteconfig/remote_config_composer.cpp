#include "backend/remoteconfig/remote_config_composer.h"

#include <filesystem>

#include "backend/remoteconfig/external_config_loader_factory.h"
#include "backend/remoteconfig/remote_config_provider.h"
#include "foundation/persistent_data_source.h"
#include "foundation/resources_data_source.h"

namespace Calmorren::RemoteConfig {

std::shared_ptr<IRemoteConfigProvider> RemoteConfigProviderFactory::CreateProvider(
    Logging::ILoggerFactory& loggerFactory, std::shared_ptr<FileDownloader::IFileDownloader> fileDownloader,
    std::shared_ptr<const RemoteConfigRegistry> registry) {
  auto defaultConfig = std::make_shared<Data::ResourcesRawDataSource>("RemoteConfig", std::nullopt);
  auto cachedConfig = std::make_shared<Data::PersistentRawDataSource>(
      std::filesystem::path("RemoteConfig") / "RemoteConfig.json", std::nullopt);
  auto loaderFactory = std::make_shared<ExternalConfigLoaderFactory>(std::move(fileDownloader), loggerFactory);
  return std::make_shared<RemoteConfigProvider>(loggerFactory, std::move(registry), std::move(loaderFactory),
                                                std::move(defaultConfig), std::move(cachedConfig));
}

}  // namespace Calmorren::RemoteConfig

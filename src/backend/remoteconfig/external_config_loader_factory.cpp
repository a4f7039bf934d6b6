#include "backend/remoteconfig/external_config_loader_factory.h"

#include "backend/remoteconfig/external_config_loader.h"
#include "foundation/persistent_data_source.h"

namespace Calmorren::RemoteConfig {

ConfigInfo ExternalConfigLoaderFactory::DefaultConfigInfo(std::string_view key) {
  const std::size_t dot = key.rfind('.');
  const std::string_view segment = dot == std::string_view::npos ? key : key.substr(dot + 1);
  return ConfigInfo{std::string(BuiltInConfigsUrl) + std::string(segment)};
}

std::unique_ptr<IExternalConfigLoader> ExternalConfigLoaderFactory::Create(const RemoteConfigDefinition& definition) {
  auto storage = std::make_unique<Data::PersistentDataSource<ConfigInfo>>(std::string(InfoFolder) + definition.Key(),
                                                                          DefaultConfigInfo(definition.Key()));
  return std::make_unique<ExternalConfigLoader>(_loggerFactory, _downloader, definition, std::move(storage),
                                                _analytics);
}

}  // namespace Calmorren::RemoteConfig

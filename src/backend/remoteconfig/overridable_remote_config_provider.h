#pragma once

#include <optional>
#include <string>

#include "backend/remoteconfig/remote_config_provider.h"

namespace Calmorren::RemoteConfig {

// A provider that lays an overrides document over every document it
// processes: each top-level member of the overrides replaces the member of
// that name whole (nothing is merged below the top level).
class OverridableRemoteConfigProvider final : public RemoteConfigProvider {
 public:
  OverridableRemoteConfigProvider(Logging::ILoggerFactory& loggerFactory,
                                  std::shared_ptr<const RemoteConfigRegistry> registry,
                                  std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
                                  std::shared_ptr<Data::IDataSource<std::string>> defaultConfigProvider,
                                  std::shared_ptr<Data::IMutableDataSource<std::string>> cachedConfigProvider);

  // Takes effect at Initialize; once initialised, reloads the records from
  // storage, raises every update event and reprocesses a pending document.
  void OverrideConfig(std::optional<std::string> overridesJson);

  // Neither empty, nor white space, nor the word null in any case.
  static bool HasOverrides(const std::optional<std::string>& overridesJson);
  // The document with the overrides' top-level members laid over it, as
  // compact JSON. Throws when either text is not a JSON object.
  static std::string Merge(const std::string& json, const std::string& overridesJson);

 protected:
  std::string ProcessJson(const std::string& json) override;

 private:
  std::shared_ptr<Logging::ILogger<OverridableRemoteConfigProvider>> _logger;
  std::optional<std::string> _overridesJson;
};

}  // namespace Calmorren::RemoteConfig

#include "backend/remoteconfig/overridable_remote_config_provider.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "backend/remoteconfig/remote_config_logger.h"
#include "foundation/json_serializer.h"

namespace Calmorren::RemoteConfig {
namespace {

using Serialization::Json;

Json ParseObject(const std::string& text, const char* what) {
  Json json = Json::parse(text);
  if (!json.is_object()) throw std::invalid_argument(std::string(what) + " is not a JSON object");
  return json;
}

}  // namespace

OverridableRemoteConfigProvider::OverridableRemoteConfigProvider(
    Logging::ILoggerFactory& loggerFactory, std::shared_ptr<const RemoteConfigRegistry> registry,
    std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
    std::shared_ptr<Data::IDataSource<std::string>> defaultConfigProvider,
    std::shared_ptr<Data::IMutableDataSource<std::string>> cachedConfigProvider)
    : RemoteConfigProvider(loggerFactory, std::move(registry), std::move(loaderFactory),
                           std::move(defaultConfigProvider), std::move(cachedConfigProvider)),
      _logger(GetRemoteConfigLogger<OverridableRemoteConfigProvider>(loggerFactory)) {}

bool OverridableRemoteConfigProvider::HasOverrides(const std::optional<std::string>& overridesJson) {
  if (!overridesJson) return false;
  const std::string& text = *overridesJson;
  if (std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; })) return false;
  std::string lower(text.size(), ' ');
  std::transform(text.begin(), text.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower != "null";
}

std::string OverridableRemoteConfigProvider::Merge(const std::string& json, const std::string& overridesJson) {
  Json document = ParseObject(json, "The config");
  const Json overrides = ParseObject(overridesJson, "The overrides");
  for (const auto& [name, value] : overrides.items()) document[name] = value;
  return Serialization::JsonSerializer::Dump(document, false);
}

std::string OverridableRemoteConfigProvider::ProcessJson(const std::string& json) {
  if (!HasOverrides(_overridesJson)) return json;
  LogTo(_logger->Info(), "Overrides detected:\n" + *_overridesJson + "\nApplying them to the config.");
  return Merge(json, *_overridesJson);
}

void OverridableRemoteConfigProvider::OverrideConfig(std::optional<std::string> overridesJson) {
  _overridesJson = std::move(overridesJson);
  if (!IsInitialized()) return;
  LoadFromStorage();
  RaiseUpdatedForEveryType();
  if (const std::optional<std::string> pending = FetchedJson()) HandleFetchedConfig(pending);
}

}  // namespace Calmorren::RemoteConfig

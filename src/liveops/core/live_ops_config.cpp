/*
 * Loads the built-in config record and resolves which server address applies, letting a stored
 * preference override the authored environment.
 */
#include "liveops/core/live_ops_config.h"

#include "engine/prefs/player_prefs.h"
#include "engine/runtime/log.h"
#include "foundation/json_serializer.h"
#include "foundation/resource_text.h"

namespace Calmorren::LiveOps {

LiveOpsConfig LiveOpsConfig::Load() {
  const auto text = Data::LoadResourceText(kResourceName);
  if (!text) return {};
  try {
    // Text that yields no value gives the same default record as a missing resource or a parse
    // failure, so callers need no separate error path.
    return Serialization::JsonSerializer().FromText<LiveOpsConfig>(*text).value_or(LiveOpsConfig{});
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
    return {};
  }
}

std::optional<std::string> LiveOpsConfig::UrlForEnvironment(LiveOpsEnvironment env) const {
  switch (env) {
    case LiveOpsEnvironment::Production: return productionSettings.ServerUrl;
    case LiveOpsEnvironment::Staging: return stagingSettings.ServerUrl;
    case LiveOpsEnvironment::Development: return developmentSettings.ServerUrl;
  }
  // Reached for a number outside the enum, which the cast in Environment() can produce from a
  // stored preference such as 7; the answer is then no address.
  return std::nullopt;
}

LiveOpsEnvironment LiveOpsConfig::Environment() const {
  if (!engine::PlayerPrefs::HasKey(kLiveOpsEnvironmentPrefsKey)) return environment;
  return static_cast<LiveOpsEnvironment>(engine::PlayerPrefs::GetInt(kLiveOpsEnvironmentPrefsKey));
}

void LiveOpsConfig::UseServer(const std::optional<std::string>& url) {
  productionSettings.ServerUrl = url;
  stagingSettings.ServerUrl = url;
  developmentSettings.ServerUrl = url;
}

}  // namespace Calmorren::LiveOps

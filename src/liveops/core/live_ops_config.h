#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::LiveOps {

enum class LiveOpsEnvironment : std::int32_t { Production = 0, Staging = 1, Development = 2 };

struct LiveOpsEnvironmentSettings {
  std::optional<std::string> ServerUrl;
  GLIMO_JSON_RECORD(LiveOpsEnvironmentSettings, GLIMO_JSON_NAMED(ServerUrl, "server_url"))
};

// The server address per environment, authored in the built-in resource
// "KVRLiveOpsConfig". The facade takes its environment from the host, so
// the override preference changes Environment() but not the server used.
struct LiveOpsConfig {
  static constexpr const char* kResourceName = "KVRLiveOpsConfig";
  static constexpr const char* kLiveOpsEnvironmentPrefsKey = "KVR_LiveOps_EnvironmentOverride";

  LiveOpsEnvironment environment = LiveOpsEnvironment::Production;
  std::optional<std::string> appId;
  LiveOpsEnvironmentSettings productionSettings;
  LiveOpsEnvironmentSettings stagingSettings;
  LiveOpsEnvironmentSettings developmentSettings;
  GLIMO_JSON_RECORD(LiveOpsConfig, GLIMO_JSON_NAMED(environment, "environment"), GLIMO_JSON_NAMED(appId, "app_id"),
                    GLIMO_JSON_NAMED(productionSettings, "production_settings"),
                    GLIMO_JSON_NAMED(stagingSettings, "staging_settings"),
                    GLIMO_JSON_NAMED(developmentSettings, "development_settings"))

  // The built-in record; a record with no addresses when it is missing.
  static LiveOpsConfig Load();

  [[nodiscard]] std::optional<std::string> UrlForEnvironment(LiveOpsEnvironment env) const;
  // The override preference when set, else `environment`.
  [[nodiscard]] LiveOpsEnvironment Environment() const;
  [[nodiscard]] std::optional<std::string> LiveOpsUrl() const { return UrlForEnvironment(Environment()); }

  // Every environment pointed at `url`, or at nothing (offline) without one.
  void UseServer(const std::optional<std::string>& url);
};

}  // namespace Calmorren::LiveOps

#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace Calmorren::Attribution {

// The built-in asset "AdjustConfig": the app's tokens at the attribution
// service (public ids of the app) and how the SDK runs.
struct AdjustConfig {
  static constexpr const char* kResourceName = "AdjustConfig";

  std::string _iosAppToken;
  std::string _androidAppToken;
  std::optional<std::string> _facebookAppId;
  bool _isSandboxEnabled = false;
  bool _isVerboseLogsEnabled = false;

  // The token of the running platform: every platform but iOS uses the
  // Android one.
  [[nodiscard]] const std::string& AppToken() const { return _androidAppToken; }

  GLIMO_JSON_RECORD(AdjustConfig, GLIMO_JSON_FIELD(_iosAppToken), GLIMO_JSON_FIELD(_androidAppToken),
                    GLIMO_JSON_FIELD(_facebookAppId), GLIMO_JSON_FIELD(_isSandboxEnabled),
                    GLIMO_JSON_FIELD(_isVerboseLogsEnabled))
};

using EventTokenMap = std::map<std::string, std::string>;

// Remote "configs.adjust_config": which analytics events become
// attribution events, and under which token.
struct AdjustRemoteConfig final : Validation::IValidatable {
  std::optional<EventTokenMap> _iosTokenRemap;
  std::optional<EventTokenMap> _androidTokenRemap;

  void Validate(Validation::ValidationResult& result) const override {
    Validation::ValidateNotEmpty(result, "IosTokenRemap", _iosTokenRemap);
    Validation::ValidateNotEmpty(result, "AndroidTokenRemap", _androidTokenRemap);
  }

  GLIMO_JSON_RECORD(AdjustRemoteConfig, GLIMO_JSON_FIELD(_iosTokenRemap), GLIMO_JSON_FIELD(_androidTokenRemap))
};

struct AdjustRemoteConfigExtensions {
  // The running platform's map (the Android one off iOS) inside `config`,
  // not a copy: every tracked event looks its token up. Null without one.
  static const EventTokenMap* GetEventTokenMap(const std::optional<AdjustRemoteConfig>& config) {
    return config && config->_androidTokenRemap ? &*config->_androidTokenRemap : nullptr;
  }
  static const EventTokenMap* GetEventTokenMap(const std::optional<AdjustRemoteConfig>&& config) = delete;
};

// Remote root member "appsflyer_att_timeout"; registered, read by nothing.
struct AttributionConfig {
  std::int32_t _attConsentTimeout = 0;
  GLIMO_JSON_RECORD(AttributionConfig, GLIMO_JSON_NAMED(_attConsentTimeout, "appsflyer_att_timeout"))
};

struct AttributionRecordsRegistrar {
  static constexpr const char* kAdjustConfigKey = "configs.adjust_config";

  static void RegisterRemoteConfig(RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<AdjustRemoteConfig>(kAdjustConfigKey, /*isRequired=*/false);
    registry.Register<AttributionConfig>("", /*isRequired=*/false);
  }
};

}  // namespace Calmorren::Attribution

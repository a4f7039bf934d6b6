#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/config_info.h"
#include "backend/api/i_remote_config_analytics_event_listener.h"
#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

// Records shaped like the ones the game and the SDK register, for the
// tests, the fuzz target and the benchmark.
namespace Calmorren::RemoteConfig::Testing {

struct LivesConfig {
  int maxLives = 0;
  int regenerationTime = 0;
  GLIMO_JSON_RECORD(LivesConfig, GLIMO_JSON_NAMED(maxLives, "max_lives"),
                    GLIMO_JSON_NAMED(regenerationTime, "regeneration_time"))
};

struct CoinsConfig {
  int startCoins = 0;
  GLIMO_JSON_RECORD(CoinsConfig, GLIMO_JSON_NAMED(startCoins, "start_coins"))
};

struct RewardConfig {
  std::string rewardType;
  int quantity = 0;
  std::vector<RewardConfig> content;
  GLIMO_JSON_RECORD(RewardConfig, GLIMO_JSON_NAMED(rewardType, "reward_type"), GLIMO_JSON_NAMED(quantity, "quantity"),
                    GLIMO_JSON_NAMED(content, "content"))
};

struct CoinsForWinsRange {
  int from = 0;
  int to = 0;
  int multiplier = 0;
  std::vector<RewardConfig> reward;
  GLIMO_JSON_RECORD(CoinsForWinsRange, GLIMO_JSON_VERBATIM(from), GLIMO_JSON_VERBATIM(to),
                    GLIMO_JSON_VERBATIM(multiplier), GLIMO_JSON_VERBATIM(reward))
};

struct CoinsForWinsConfig {
  std::vector<CoinsForWinsRange> schema;
  GLIMO_JSON_RECORD(CoinsForWinsConfig, GLIMO_JSON_VERBATIM(schema))
};

struct TelemetryConfig {
  bool _enabled = false;
  float _activationRate = 0;
  GLIMO_JSON_RECORD(TelemetryConfig, GLIMO_JSON_FIELD(_enabled), GLIMO_JSON_FIELD(_activationRate))
};

// Both maps must be given.
struct AdjustRemoteConfig : Validation::IValidatable {
  std::optional<std::map<std::string, std::string>> _iosTokenRemap;
  std::optional<std::map<std::string, std::string>> _androidTokenRemap;
  void Validate(Validation::ValidationResult& result) const override {
    Validation::ValidateNotEmpty(result, "IosTokenRemap", _iosTokenRemap);
    Validation::ValidateNotEmpty(result, "AndroidTokenRemap", _androidTokenRemap);
  }
  GLIMO_JSON_RECORD(AdjustRemoteConfig, GLIMO_JSON_FIELD(_iosTokenRemap), GLIMO_JSON_FIELD(_androidTokenRemap))
};

struct LocalizationConfigInfo : ConfigInfo {
  GLIMO_JSON_RECORD(LocalizationConfigInfo, GLIMO_JSON_FIELD(_url))
};

// Read from the document root.
struct AnalyticsRemoteConfig {
  int _analyticsBatchingDelay = 0;
  std::optional<std::map<std::string, std::vector<int>>> _analyticsMilestones;
  GLIMO_JSON_RECORD(AnalyticsRemoteConfig, GLIMO_JSON_FIELD(_analyticsBatchingDelay),
                    GLIMO_JSON_FIELD(_analyticsMilestones))
};

struct AttributionConfig {
  int _attConsentTimeout = 0;
  GLIMO_JSON_RECORD(AttributionConfig, GLIMO_JSON_NAMED(_attConsentTimeout, "appsflyer_att_timeout"))
};

struct UnregisteredConfig {
  int value = 0;
  GLIMO_JSON_RECORD(UnregisteredConfig, GLIMO_JSON_VERBATIM(value))
};

// The registrations of these records, in the game's order.
inline std::shared_ptr<RemoteConfigRegistry> MakeRegistry() {
  auto registry = std::make_shared<RemoteConfigRegistry>();
  registry->Register<LivesConfig>("lives");
  registry->Register<CoinsConfig>("coins");
  registry->Register<LocalizationConfigInfo>("configs.localizations", true);
  registry->Register<AdjustRemoteConfig>("configs.adjust_config");
  registry->Register<AttributionConfig>("");
  registry->Register<AnalyticsRemoteConfig>("");
  registry->Register<TelemetryConfig>("telemetry");
  return registry;
}

// Every listener call, as one line.
class RecordingListener final : public IRemoteConfigAnalyticsEventListener {
 public:
  void OnConfigSaved(const std::string& hash) override { calls.push_back("saved " + hash); }
  void OnConfigSaveFailed(const std::string& message) override { calls.push_back("save failed " + message); }
  void OnConfigLoadFailed(std::string_view source, const std::string& message,
                          const std::optional<std::string>& url) override {
    calls.push_back("load failed " + std::string(source) + " " + message + " " + url.value_or("-"));
  }
  void OnConfigValidationFailed(std::string_view source, const std::string& message,
                                const std::optional<std::string>& url) override {
    calls.push_back("validation failed " + std::string(source) + " " + message + " " + url.value_or("-"));
  }

  std::vector<std::string> calls;
};

}  // namespace Calmorren::RemoteConfig::Testing

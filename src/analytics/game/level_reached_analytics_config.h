#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/api/i_analytics_proxy.h"
#include "foundation/json_codec.h"

namespace analytics {

// An attribution event: the name is for reading only, the token is sent.
struct AnalyticEvent {
  AnalyticEvent(std::string eventName, std::string adjustToken)
      : EventName(std::move(eventName)), AdjustToken(std::move(adjustToken)) {}
  std::string EventName;
  std::string AdjustToken;
};

struct LevelReachedData {
  int levelIndex = 0;
  std::string adjustToken;

  GLIMO_JSON_RECORD(LevelReachedData, GLIMO_JSON_VERBATIM(levelIndex), GLIMO_JSON_VERBATIM(adjustToken))
};

// The level numbers whose reaching is also reported to the attribution
// service, with its token for each.
struct LevelReachedAnalyticsConfig {
  static constexpr const char* LevelReachedPrefix = "level_reached_";

  std::vector<LevelReachedData> levelReachedData;

  // The first entry for the level; its name carries the level with at
  // least two digits ("level_reached_05").
  [[nodiscard]] std::optional<AnalyticEvent> GetLevelReachedEvent(int levelNumber) const;

  GLIMO_JSON_RECORD(LevelReachedAnalyticsConfig, GLIMO_JSON_VERBATIM(levelReachedData))
};

class ILevelReachedAnalyticsConfigProvider {
 public:
  virtual ~ILevelReachedAnalyticsConfigProvider() = default;
  [[nodiscard]] virtual const LevelReachedAnalyticsConfig* GetConfig() const = 0;
};

class LevelReachedAnalyticsConfigProvider final : public ILevelReachedAnalyticsConfigProvider {
 public:
  explicit LevelReachedAnalyticsConfigProvider(std::optional<LevelReachedAnalyticsConfig> config)
      : config_(std::move(config)) {}
  [[nodiscard]] const LevelReachedAnalyticsConfig* GetConfig() const override { return config_ ? &*config_ : nullptr; }

 private:
  std::optional<LevelReachedAnalyticsConfig> config_;
};

// Tracks one attribution event by its token; errors are thrown.
class IAdjustEventTracker {
 public:
  virtual ~IAdjustEventTracker() = default;
  virtual void TrackEvent(const std::string& adjustToken) = 0;
};

// Sends through the host's attribution plug-in.
class ProxyAdjustEventTracker final : public IAdjustEventTracker {
 public:
  explicit ProxyAdjustEventTracker(std::shared_ptr<Calmorren::Analytics::IAnalyticsProxy> proxy)
      : proxy_(std::move(proxy)) {}
  void TrackEvent(const std::string& adjustToken) override { proxy_->SendAdjustEvent(adjustToken, {}); }

 private:
  std::shared_ptr<Calmorren::Analytics::IAnalyticsProxy> proxy_;
};

}  // namespace analytics

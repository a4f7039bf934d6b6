#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ads/config/ads_config.h"
#include "ads/host/i_proxy.h"
#include "analytics/api/analytics_value.h"

namespace ads {

// Holds the ad configuration in force (a default record while the host has
// none) and the game's custom pacing counters and restrictions.
class AdsConfigManager {
 public:
  using Restriction = std::function<bool(const std::string& placementId)>;

  explicit AdsConfigManager(IProxy& proxy) : proxy_(proxy) {}

  // Takes the configuration and follows its updates; later calls do nothing.
  void Init();
  void UpdateConfig();
  [[nodiscard]] const AdsConfig& Config() const { return config_; }

  // The first registration under a key stays; its function is read once,
  // as the counter's baseline.
  void RegisterCustomCounter(const std::string& key, std::function<int()> accessFunc);
  void UnregisterCustomCounter(const std::string& key);
  // The baseline of `key`, nullopt when none is registered.
  [[nodiscard]] std::optional<int> CustomCounterBaseline(const std::string& key) const;

  // Replaces an earlier restriction under the key, keeping its place.
  void RegisterInterstitialRestriction(const std::string& analyticsKey, Restriction restriction);
  void UnregisterInterstitialRestriction(const std::string& analyticsKey);

  // Runs every restriction in registration order, without short cut, adding
  // each result to `payload` under its key; true when all passed. A
  // restriction that throws is logged and counts as false.
  bool RunRestrictions(const std::string& placementId, Calmorren::Analytics::AnalyticsMap& payload) const;

 private:
  struct CustomCounter {
    std::function<int()> valueAccessFunc;
    int cachedValue;
  };

  IProxy& proxy_;
  AdsConfig config_;
  bool initialized_ = false;
  std::vector<std::pair<std::string, CustomCounter>> customCounters_;
  std::vector<std::pair<std::string, Restriction>> interstitialRestrictions_;
  engine::Subscription configUpdated_;
};

}  // namespace ads

#pragma once

#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "ads/api/ad_info.h"
#include "ads/api/ads_config.h"
#include "ads/host/i_proxy.h"
#include "ads/stats/date_time_with_pause.h"
#include "analytics/api/analytics_value.h"

namespace ads {

class IAdUnit;

// Holds the ad configuration in force (a default record while the host has
// none), decides by its pacing rules whether an interstitial may show at a
// placement and keeps the game's custom counters and restrictions. The show
// history lives for the run; the count of checks at configured placements
// lives in the preferences. Main thread only.
class AdsConfigManager {
 public:
  using Restriction = std::function<bool(const std::string& placementId)>;

  static constexpr const char* kRuleTypeTimeBased = "time_based";
  static constexpr const char* kRuleTypeCustom = "custom";
  static constexpr const char* kRulesBypassEnabledPrefsKey = "KVR_AdManager_RulesBypassEnabled";
  static constexpr const char* kNewcomersIntertstitialCountPrefsKey = "KVR_AdConfig_NewcomersIntertstitialCount";

  explicit AdsConfigManager(IProxy& proxy) : proxy_(proxy) {}

  // Takes the configuration, follows its updates and registers the five
  // built-in restrictions; later calls do nothing.
  void Init();
  void UpdateConfig();
  [[nodiscard]] const AdsConfig& Config() const { return config_; }
  // Init has taken the configuration.
  [[nodiscard]] bool HasConfig() const { return initialized_; }

  // The pacing decision for `placementId` and the unit that would show
  // (null for none). Sends "Ad_Check" unless the placement has no record.
  bool CheckIfInterstitialAvailableForPlacement(const std::string& placementId, const IAdUnit* adUnit);
  // Just before an interstitial shows, and when a show has finished.
  void InterstitialWillBeShown(const std::string& adUnit, const std::optional<std::string>& placement);
  void InterstitialShown(const std::optional<std::string>& placement, const std::string& networkName);
  void RewardedVideoShown(const std::optional<std::string>& placement, const std::string& networkName);
  [[nodiscard]] const std::string& NetworkThatShowedLastImpression() const { return networkThatShowedLastImpression_; }

  [[nodiscard]] static bool RulesBypassEnabled();
  [[nodiscard]] static int NewcomersIntertstitialCount();

  // The first registration under a key stays; its function is read once,
  // as the counter's baseline.
  void RegisterCustomCounter(const std::string& key, std::function<int()> accessFunc);
  void UnregisterCustomCounter(const std::string& key);
  // The baseline of `key`, nullopt when none is registered.
  [[nodiscard]] std::optional<int> CustomCounterBaseline(const std::string& key) const;
  // Every baseline read again.
  void ResetCustomCounters();
  // The baselines of the custom rules `selector` accepts read again.
  void UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Rule&)>& selector);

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

  [[nodiscard]] const PlacementConfig* Placement(const std::string& placementId) const;
  [[nodiscard]] const Restrictions* PlacementRestrictions(const std::string& placementId) const;
  bool CheckNewcomersRestrictions(const std::string& placementId) const;
  bool CheckProbabilityRestrictions(const std::string& placementId);
  bool CheckFrequencyRestrictions(const std::string& placementId);
  bool CheckGroupRules(Group& group);
  bool CheckRule(Rule& rule);
  bool CheckTimeBasedRule(Rule& rule);
  bool CheckCustomRule(const Rule& rule) const;
  bool CheckInterstitialCpmRestriction(const std::string& placementId) const;
  bool CheckNewcomersCpmRestriction(const std::string& placementId) const;
  [[nodiscard]] double TimeFrom(const std::vector<std::string>& placements, bool timerCountsInBackground) const;
  [[nodiscard]] float CooldownTimeBeforeInterstitial(const Rule& rule, int showCount) const;

  IProxy& proxy_;
  AdsConfig config_;
  bool initialized_ = false;
  std::string networkThatShowedLastImpression_;
  std::map<std::string, DateTimeWithPause> interstitialShownTimes_;
  std::map<std::string, DateTimeWithPause> rewardedShownTimes_;
  int interstitialShownCount_ = 0;
  std::optional<AdInfo> interstitialAdInfo_;
  std::mt19937 probabilityCheckRandom_;
  std::vector<std::pair<std::string, CustomCounter>> customCounters_;
  std::vector<std::pair<std::string, Restriction>> interstitialRestrictions_;
  engine::Subscription configUpdated_;
};

}  // namespace ads

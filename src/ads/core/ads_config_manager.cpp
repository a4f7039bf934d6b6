/*
 * Decides whether an interstitial may show at a placement. A check runs a list of named
 * restrictions, built in or registered by others, over the current remote configuration and sends
 * their results as one analytics event. The restrictions read state that the show notifications
 * write: times of past shows per placement, the number of interstitials shown, the last network
 * and the baselines of custom counters. That state is in memory and outlives a configuration
 * update; only the newcomers count is kept in the player prefs. Init must run first, as it loads
 * the configuration and registers the built-in restrictions.
 */
#include "ads/core/ads_config_manager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "ads/api/placements.h"
#include "ads/config/cpm_helper.h"
#include "ads/providers/i_ad_unit.h"
#include "ads/stats/ad_analytics.h"
#include "engine/prefs/player_prefs.h"
#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

constexpr const char* kAnyInterstitial = "any_int";
constexpr const char* kAnyRewarded = "any_rv";
constexpr const char* kAny = "any";

// Linear search over key and value pairs; the lists stay in order of registration, which for
// restrictions is also the order they run in. The result is the list's end when the key is absent.
template <class Entries>
auto FindKey(Entries& entries, const std::string& key) {
  return std::ranges::find(entries, key, [](const auto& entry) { return entry.first; });
}

const char* Flag(bool value) { return value ? "True" : "False"; }

// "MM/dd/yyyy HH:mm:ss", from the ISO text "yyyy-MM-ddTHH:mm:ss…".
std::string InvariantDateTime(const Calmorren::DateTime& time) {
  // Works by fixed offsets in the ISO text: year at 0, month at 5, day at 8, time at 11. The
  // fraction of a second is cut off.
  const std::string iso = time.ToIsoString();
  return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4) + " " + iso.substr(11, 8);
}

// b over `items` by `op`: "and" starts true, "or" false; any other operator
// evaluates nothing and fails.
template <class Items, class Check>
bool Combine(const std::optional<std::string>& op, Items& items, Check check) {
  const bool isAnd = op == "and";
  const bool isOr = op == "or";
  bool result = isAnd;
  // The check stands left of || and && on purpose, so every item is evaluated and logged even when
  // the result is settled. An empty list yields the start value: true for "and", false for "or".
  for (auto& item : items) {
    if (isOr)
      result = check(item) || result;
    else if (isAnd)
      result = check(item) && result;
  }
  return result;
}

}  // namespace

// A second call does nothing, which prevents a second subscription and a reseeded generator. The
// built-in restrictions replace earlier ones registered under the same keys.
void AdsConfigManager::Init() {
  if (initialized_) return;
  probabilityCheckRandom_.seed(
      static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()));
  configUpdated_ = proxy_.RemoteConfig().Updated().Subscribe([this] { UpdateConfig(); });
  UpdateConfig();
  RegisterInterstitialRestriction("newcomers_result",
                                  [this](const std::string& id) { return CheckNewcomersRestrictions(id); });
  RegisterInterstitialRestriction("frequency_result",
                                  [this](const std::string& id) { return CheckFrequencyRestrictions(id); });
  RegisterInterstitialRestriction("probability_result",
                                  [this](const std::string& id) { return CheckProbabilityRestrictions(id); });
  RegisterInterstitialRestriction("interstitial_cpm_result",
                                  [this](const std::string& id) { return CheckInterstitialCpmRestriction(id); });
  RegisterInterstitialRestriction("newcomers_cpm_result",
                                  [this](const std::string& id) { return CheckNewcomersCpmRestriction(id); });
  initialized_ = true;
}

// Replaces the whole configuration, or falls back to the defaults when there is none. Pointers
// from Placement and PlacementRestrictions into the old one must not be used after this, and the
// placement lists that time based rules filled in are dropped with it.
void AdsConfigManager::UpdateConfig() {
  config_ = proxy_.RemoteConfig().AdsConfig().value_or(AdsConfig{});
  auto& logger = Calmorren::Logging::Log::Logger();
  if (auto* verbose = logger.Verbose())
    verbose->Log("[KVRSDK][Ads] AdsConfig:\n " + Calmorren::Serialization::ToJson(config_).dump(2));
}

bool AdsConfigManager::RulesBypassEnabled() { return engine::PlayerPrefs::GetInt(kRulesBypassEnabledPrefsKey, 0) == 1; }

int AdsConfigManager::NewcomersIntertstitialCount() {
  return engine::PlayerPrefs::GetInt(kNewcomersIntertstitialCountPrefsKey, 0);
}

// Null both when the configuration has no placements at all and when it lacks this one; callers
// that must tell the two apart test config_.Placements first.
const PlacementConfig* AdsConfigManager::Placement(const std::string& placementId) const {
  if (!config_.Placements) return nullptr;
  const auto it = config_.Placements->find(placementId);
  return it != config_.Placements->end() ? &it->second : nullptr;
}

const Restrictions* AdsConfigManager::PlacementRestrictions(const std::string& placementId) const {
  const PlacementConfig* placement = Placement(placementId);
  return placement != nullptr && placement->Restrictions ? &*placement->Restrictions : nullptr;
}

// The order of the early exits matters: bypass and the always-show placement allow, then missing
// placements allow, then an unknown placement refuses. None of these raises the newcomers count or
// runs a restriction, and only the first sends the check event.
bool AdsConfigManager::CheckIfInterstitialAvailableForPlacement(const std::string& placementId, const IAdUnit* adUnit) {
  Log::Info("[KVRSDK][Ads] Checking restriction rules for placement \"" + placementId + "\"");
  const bool bypass = RulesBypassEnabled();
  if (bypass || placementId == Placements::InterstitialAlwaysShow.Name) {
    Log::Info(bypass ? "[KVRSDK][Ads] Restriction rules disabled -> True"
                     : "[KVRSDK][Ads] Debug always show placement -> True");
    AdPayload payload;
    payload.Add("debug_always_pass", true);
    SendAdEvent(proxy_.Analytics(), AnalyticEvents::AdCheck, std::move(payload));
    return true;
  }
  if (!config_.Placements) {
    Log::Info("[KVRSDK][Ads] Config.Placements is null -> True");
    return true;
  }
  if (Placement(placementId) == nullptr) {
    Log::Warning("[KVRSDK][Ads] No configuration for placement \"" + placementId + "\" -> False");
    return false;
  }
  // Stored in a member because restrictions receive only the placement id. Without a unit it is
  // cleared, so the two cpm checks pass instead of judging the unit of an earlier check.
  interstitialAdInfo_ = adUnit != nullptr ? std::optional<AdInfo>(adUnit->AdInfo()) : std::nullopt;
  // Counts checks, not shows: a refused check raises it too. It has to happen before the
  // restrictions run, as both newcomers rules expect the current check to be included.
  engine::PlayerPrefs::SetInt(kNewcomersIntertstitialCountPrefsKey, NewcomersIntertstitialCount() + 1);
  AdPayload payload;
  const bool result = RunRestrictions(placementId, payload);
  // Set after the restrictions, so these fields win over a restriction registered under the same
  // name.
  payload.Set("placement", placementId);
  payload.Set("placement_id", placementId);
  payload.Set("date_time", InvariantDateTime(proxy_.UtcNow()));
  payload.Set("show_ad", result);
  payload.Set("funnel_id", adUnit != nullptr ? Calmorren::Analytics::AnalyticsValue(adUnit->FunnelId())
                                             : Calmorren::Analytics::AnalyticsValue());
  SendAdEvent(proxy_.Analytics(), AnalyticEvents::AdCheck, std::move(payload));
  Log::Info(fmt::format("[KVRSDK][Ads] Final rules result for placement \"{}\" -> {}", placementId, Flag(result)));
  return result;
}

// Both limits must be passed, the count first. With BlockFirstImpressions = 2 the first two checks
// see counts 1 and 2 and fail; the third sees 3 > 2 and goes on to the time limit, which is also
// strict.
bool AdsConfigManager::CheckNewcomersRestrictions(const std::string& placementId) const {
  const Restrictions* restrictions = PlacementRestrictions(placementId);
  if (restrictions == nullptr || !restrictions->NewcomersRestrictions) return true;
  const NewcomersRestriction& rule = *restrictions->NewcomersRestrictions;
  // A rule meant for the first session no longer applies from the second start on.
  if (rule.FirstSessionOnly && !proxy_.FirstStartup()) return true;
  const int count = NewcomersIntertstitialCount();
  const bool countPassed = count > rule.BlockFirstImpressions;
  Log::Info(fmt::format("[KVRSDK][Ads] Newcomers count rule: {} > {} -> {}", count, rule.BlockFirstImpressions,
                        Flag(countPassed)));
  if (!countPassed) return false;
  const float time = proxy_.LifetimeSessionLength(rule.TimeCountsInBackground);
  const bool timePassed = time > rule.BlockFirstSeconds;
  Log::Info(
      fmt::format("[KVRSDK][Ads] Newcomers time rule: {} > {} -> {}", time, rule.BlockFirstSeconds, Flag(timePassed)));
  return timePassed;
}

bool AdsConfigManager::CheckProbabilityRestrictions(const std::string& placementId) {
  const PlacementConfig* placement = Placement(placementId);
  const float probability = placement != nullptr ? placement->InterstitialProbability : 0;
  // The draw lies in [0, 1), so a probability of 1 always passes and 0.25 passes about one check
  // in four. Each call draws anew, so asking twice for one placement can give different answers.
  const float random = std::uniform_real_distribution<float>(0, 1)(probabilityCheckRandom_);
  const bool passed = random <= probability;
  Log::Info(fmt::format("[KVRSDK][Ads] Checking probability: random = {}, probability = {} -> {}", random, probability,
                        Flag(passed)));
  return passed;
}

bool AdsConfigManager::CheckFrequencyRestrictions(const std::string& placementId) {
  if (!config_.Placements) return true;
  // Looked up here rather than through PlacementRestrictions, which returns a const pointer: a
  // time based rule further down writes into the configuration.
  const auto placement = config_.Placements->find(placementId);
  if (placement == config_.Placements->end() || !placement->second.Restrictions ||
      !placement->second.Restrictions->FrequencyRestrictions)
    return true;
  auto& frequency = *placement->second.Restrictions->FrequencyRestrictions;
  // Stands for an absent list, as Combine needs an object to refer to. The operator then decides:
  // "and" passes, "or" fails.
  std::vector<Group> none;
  return Combine(frequency.Operator, frequency.Groups ? *frequency.Groups : none,
                 [this](Group& group) { return CheckGroupRules(group); });
}

bool AdsConfigManager::CheckGroupRules(Group& group) {
  std::vector<Rule> none;
  const bool result =
      Combine(group.Operator, group.Rules ? *group.Rules : none, [this](Rule& rule) { return CheckRule(rule); });
  Log::Info(fmt::format("[KVRSDK][Ads] Group \"{}\" -> {}", group.Operator.value_or(""), Flag(result)));
  return result;
}

// A rule of an unknown type passes, so in an "or" group it makes the whole group pass.
bool AdsConfigManager::CheckRule(Rule& rule) {
  if (rule.Type == kRuleTypeTimeBased) return CheckTimeBasedRule(rule);
  if (rule.Type == kRuleTypeCustom) return CheckCustomRule(rule);
  return true;
}

bool AdsConfigManager::CheckTimeBasedRule(Rule& rule) {
  // The list is derived from the two reset flags once and stored in the rule, where it stays until
  // the next configuration update. With both flags off it is empty, the elapsed time is infinite
  // and the rule passes for any finite cooldown.
  if (!rule.MinTimePlacements) {
    auto& placements = rule.MinTimePlacements.emplace();
    if (rule.ResetTimerAfterInterstitial) placements.emplace_back(kAnyInterstitial);
    if (rule.ResetTimerAfterRewardedVideo) placements.emplace_back(kAnyRewarded);
  }
  const double elapsed = TimeFrom(*rule.MinTimePlacements, rule.TimerCountsInBackground);
  const float cooldown = CooldownTimeBeforeInterstitial(rule, interstitialShownCount_);
  const bool passed = elapsed > cooldown;
  Log::Info(fmt::format("[KVRSDK][Ads] Checking time based rule [{}]: {} > {} ({}) -> {}",
                        fmt::join(*rule.MinTimePlacements, ","), elapsed, cooldown,
                        networkThatShowedLastImpression_.empty() ? "none" : networkThatShowedLastImpression_,
                        Flag(passed)));
  return passed;
}

// Seconds since the most recent show that matches one of the wanted names, so the smallest elapsed
// time wins. A name matches a placement of that name in either format, "any_int" or "any_rv" the
// shows of one format, and "any" both. Shown 40 s and 15 s ago gives 15; no match gives infinity,
// meaning no cooldown is running.
double AdsConfigManager::TimeFrom(const std::vector<std::string>& placements, bool timerCountsInBackground) const {
  // Taken once, so that all stamps are measured against the same moment.
  const DateTimeWithPause now = proxy_.UtcNowWithPause();
  double newest = std::numeric_limits<double>::infinity();
  const auto take = [&](const std::map<std::string, DateTimeWithPause>& shown, const std::string& wanted,
                        const char* anyOfFormat) {
    for (const auto& [placement, stamp] : shown)
      if (wanted == placement || wanted == anyOfFormat || wanted == kAny)
        newest = std::min(newest, stamp.SecondsPassed(timerCountsInBackground, now));
  };
  for (const auto& wanted : placements) {
    take(interstitialShownTimes_, wanted, kAnyInterstitial);
    take(rewardedShownTimes_, wanted, kAnyRewarded);
  }
  return newest;
}

float AdsConfigManager::CooldownTimeBeforeInterstitial(const Rule& rule, int showCount) const {
  float cooldown = rule.MinTimeBetweenInterstitials;
  // A per-network table switches off the growth and the limits below: the result is the entry of
  // the network that showed last, or the plain base time when there is no such network or entry.
  if (rule.MinTimeBetweenInterstitialsPerNetwork) {
    const auto& perNetwork = *rule.MinTimeBetweenInterstitialsPerNetwork;
    const auto it = perNetwork.find(networkThatShowedLastImpression_);
    return !networkThatShowedLastImpression_.empty() && it != perNetwork.end() ? it->second : cooldown;
  }
  // Applied once per interstitial counted so far. Base 30, multiplier 1.5, adjustment 5 and two
  // shows give 50, then 80; a maximum of 60 cuts that to 60.
  for (int i = 0; i < showCount; ++i) cooldown = cooldown * rule.MinTimeMultiplier + rule.MinTimeAdjustment;
  // A limit of zero or less is ignored. The minimum comes last and so wins if it exceeds the
  // maximum.
  if (rule.MinTimeMaxValue > 0) cooldown = std::min(cooldown, rule.MinTimeMaxValue);
  if (rule.MinTimeMinValue > 0) cooldown = std::max(cooldown, rule.MinTimeMinValue);
  return cooldown;
}

// Passes when the counter has grown by at least the required amount since its baseline: baseline 4
// and a minimum of 3 pass from value 7 on. A rule without a key, or whose counter is not
// registered, does not block.
bool AdsConfigManager::CheckCustomRule(const Rule& rule) const {
  const auto it = FindKey(customCounters_, rule.Key.value_or(""));
  if (!rule.Key || it == customCounters_.end()) return true;
  const int value = it->second.valueAccessFunc();
  const bool passed = value - it->second.cachedValue >= rule.MinCountBetweenInterstitials;
  Log::Info(fmt::format("[KVRSDK][Ads] Checking custom counter rule \"{}\": {} - {} > {} -> {}", *rule.Key, value,
                        it->second.cachedValue, rule.MinCountBetweenInterstitials, Flag(passed)));
  return passed;
}

bool AdsConfigManager::CheckInterstitialCpmRestriction(const std::string& placementId) const {
  const Restrictions* restrictions = PlacementRestrictions(placementId);
  if (!interstitialAdInfo_ || restrictions == nullptr || !restrictions->ImpressionRestrictions) return true;
  const double minimum = restrictions->ImpressionRestrictions->MinCpmValue;
  // Revenue is per impression and cpm per thousand, so 0.004 becomes 4. A unit exactly at the
  // minimum passes.
  const double actual = interstitialAdInfo_->Revenue * 1000;
  const bool passed = minimum <= actual;
  Log::Info(fmt::format("[KVRSDK][Ads] Checking interstitial revenue: min cpm = {}, actual cpm = {} -> {}", minimum,
                        actual, Flag(passed)));
  return passed;
}

bool AdsConfigManager::CheckNewcomersCpmRestriction(const std::string&) const {
  if (!interstitialAdInfo_ || !config_.NewcomersCpmRestriction) return true;
  // The stored count already includes the current check, so one is taken off to give the
  // calculation a number that starts at 0 for the first check.
  const float minimum =
      CpmHelper::CalculateNewcomersRestrictionCpm(*config_.NewcomersCpmRestriction, NewcomersIntertstitialCount() - 1);
  const double actual = interstitialAdInfo_->Revenue * 1000;
  const bool passed = actual >= minimum;
  Log::Info(fmt::format("[KVRSDK][Ads] Checking newcomers cpm restriction: min cpm = {}, actual cpm = {} -> {} ",
                        minimum, actual, Flag(passed)));
  return passed;
}

// Counts the show for the growing cooldown and rebases the custom counters. The time stamp and the
// network are left to InterstitialShown. Neither does anything without a configured placement.
void AdsConfigManager::InterstitialWillBeShown(const std::string&, const std::optional<std::string>& placement) {
  if (!placement || Placement(*placement) == nullptr) return;
  ++interstitialShownCount_;
  ResetCustomCounters();
}

void AdsConfigManager::InterstitialShown(const std::optional<std::string>& placement, const std::string& networkName) {
  if (!placement || Placement(*placement) == nullptr) return;
  interstitialShownTimes_[*placement] = proxy_.UtcNowWithPause();
  networkThatShowedLastImpression_ = networkName;
}

// Unlike for interstitials, the placement itself need not be configured; it is enough that the
// configuration has placements. The cooldown growth count stays as it is, and only counters whose
// rule asks for a reset after rewarded videos are rebased.
void AdsConfigManager::RewardedVideoShown(const std::optional<std::string>& placement, const std::string& networkName) {
  if (!config_.Placements || !placement) return;
  rewardedShownTimes_[*placement] = proxy_.UtcNowWithPause();
  networkThatShowedLastImpression_ = networkName;
  UpdateFrequencyRestrictionsCustomCounters([](const Rule& rule) { return rule.ResetTimerAfterRewardedVideo; });
}

// A key already taken keeps its first function and baseline. The current value becomes the
// baseline, so only growth after registration counts.
void AdsConfigManager::RegisterCustomCounter(const std::string& key, std::function<int()> accessFunc) {
  if (FindKey(customCounters_, key) != customCounters_.end()) return;
  // Read before the function is moved into the list on the next line.
  const int baseline = accessFunc();
  customCounters_.emplace_back(key, CustomCounter{std::move(accessFunc), baseline});
}

void AdsConfigManager::UnregisterCustomCounter(const std::string& key) {
  std::erase_if(customCounters_, [&](const auto& entry) { return entry.first == key; });
}

// Empty for an unknown key, which keeps it apart from a baseline of 0.
std::optional<int> AdsConfigManager::CustomCounterBaseline(const std::string& key) const {
  const auto it = FindKey(customCounters_, key);
  if (it == customCounters_.end()) return std::nullopt;
  return it->second.cachedValue;
}

void AdsConfigManager::ResetCustomCounters() {
  for (auto& [key, counter] : customCounters_) counter.cachedValue = counter.valueAccessFunc();
}

// Walks the rules of every placement, not just the one shown. A baseline belongs to the counter's
// key, so one selected rule rebases the counter for all rules that share the key.
void AdsConfigManager::UpdateFrequencyRestrictionsCustomCounters(const std::function<bool(const Rule&)>& selector) {
  if (!config_.Placements) return;
  for (const auto& [id, placement] : *config_.Placements) {
    if (!placement.Restrictions || !placement.Restrictions->FrequencyRestrictions ||
        !placement.Restrictions->FrequencyRestrictions->Groups)
      continue;
    for (const auto& group : *placement.Restrictions->FrequencyRestrictions->Groups) {
      if (!group.Rules) continue;
      for (const auto& rule : *group.Rules) {
        if (rule.Type != kRuleTypeCustom || !selector(rule)) continue;
        const auto counter = FindKey(customCounters_, rule.Key.value_or(""));
        if (rule.Key && counter != customCounters_.end())
          counter->second.cachedValue = counter->second.valueAccessFunc();
      }
    }
  }
}

// Replacing an entry keeps its place in the run order; a new key goes to the end.
void AdsConfigManager::RegisterInterstitialRestriction(const std::string& analyticsKey, Restriction restriction) {
  const auto it = FindKey(interstitialRestrictions_, analyticsKey);
  if (it != interstitialRestrictions_.end())
    it->second = std::move(restriction);
  else
    interstitialRestrictions_.emplace_back(analyticsKey, std::move(restriction));
}

void AdsConfigManager::UnregisterInterstitialRestriction(const std::string& analyticsKey) {
  std::erase_if(interstitialRestrictions_, [&](const auto& entry) { return entry.first == analyticsKey; });
}

// Does not stop at the first refusal, so the payload gets a result for each restriction. With none
// registered the answer is true.
bool AdsConfigManager::RunRestrictions(const std::string& placementId,
                                       Calmorren::Analytics::AnalyticsMap& payload) const {
  bool all = true;
  // A copy: a restriction may register or unregister others.
  const auto restrictions = interstitialRestrictions_;
  for (const auto& [key, restriction] : restrictions) {
    // Stays false when the restriction throws, so a failing restriction refuses the show while the
    // others still run.
    bool passed = false;
    try {
      passed = restriction(placementId);
    } catch (const std::exception& error) {
      Calmorren::Logging::Log::Warning("[KVRSDK][Ads] Restriction \"" + key + "\" failed -> False");
      engine::Log::Exception(error);
    }
    payload.Set(key, passed);
    all = all && passed;
  }
  return all;
}

}  // namespace ads

/*
 * Models the ads settings as plain nested structs whose members are paired with their wire keys,
 * so the generic JSON reader can fill a whole AdsConfig from one document. Data runs from
 * AdsConfig through the slot maps of the two ad formats to slot layouts, their ad unit entries and
 * the units themselves. Reading, checking and completing are separate steps: Validate reports
 * problems in the slot maps without changing anything, and WithBuiltInSettings returns a config
 * with a missing account id filled in. None of these steps calls another, so the caller decides
 * their order. The codecs at the end cover the two types that need their own JSON handling.
 */
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/api/extension_data.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

// The remote ad configuration: the record under "ad_remote_config" and the
// records it nests. Keys are the explicit names listed; absent keys keep the
// defaults below, absent objects stay absent unless a default object is
// given. Unknown keys are ignored, except inside an ad unit, which keeps
// them as extra data.
namespace ads {

// Keeps entries in insertion order, which std::map would replace with key order. It is a vector of
// pairs underneath, so find walks the entries one by one and an insertion can invalidate
// references to existing ones.
template <class Value>
using OrderedMap = nlohmann::ordered_map<std::string, Value>;

// Read from its wire name or its number; 0 (no name) is what an absent key
// leaves.
enum class BannerPosition { None = 0, Top = 1, Bottom = 2 };

// AdsConfig holds this as an optional, so a document without the object differs from one that
// gives an empty object, which yields 0 for both bounds.
struct PauseDurationToResumeWithAd {
  float Min = 0;
  float Max = 0;
  GLIMO_JSON_RECORD(PauseDurationToResumeWithAd, GLIMO_JSON_NAMED(Min, "min"), GLIMO_JSON_NAMED(Max, "max"))
};

// No members of its own.
struct Badge {
  // Spells out an empty field list by hand, since there is no member to name in a
  // GLIMO_JSON_RECORD line. The tuple is a function-local static because the method returns a
  // reference, which must stay valid after the call.
  static const std::tuple<>& JsonFields() {
    static const std::tuple<> kNone;
    return kNone;
  }
};

struct BadgesConfig {
  // An absent "badges" key leaves no map at all, while an empty object gives a map with no
  // entries; test the optional before walking it.
  std::optional<OrderedMap<Badge>> Badges;
  GLIMO_JSON_RECORD(BadgesConfig, GLIMO_JSON_NAMED(Badges, "badges"))
};

struct NewcomersRestriction {
  bool FirstSessionOnly = false;
  int BlockFirstImpressions = 0;
  float BlockFirstSeconds = 0;
  // The wire key says "timer" where the member says "Time". Rule has a flag under the same key
  // text, but the two sit in different objects and are read independently.
  bool TimeCountsInBackground = false;
  GLIMO_JSON_RECORD(NewcomersRestriction, GLIMO_JSON_NAMED(FirstSessionOnly, "first_session_only"),
                    GLIMO_JSON_NAMED(BlockFirstImpressions, "block_first_impressions"),
                    GLIMO_JSON_NAMED(BlockFirstSeconds, "block_first_seconds"),
                    GLIMO_JSON_NAMED(TimeCountsInBackground, "timer_counts_in_background"))
};

struct Rule {
  std::optional<std::string> Type;
  float MinTimeBetweenInterstitials = 0;
  float MinTimeAdjustment = 0;
  // Starts at 1, the factor that changes nothing in a multiplication, unlike the neighbouring
  // numbers, which start at 0.
  float MinTimeMultiplier = 1;
  float MinTimeMinValue = 0;
  float MinTimeMaxValue = 0;
  std::optional<std::vector<std::string>> MinTimePlacements;
  std::optional<std::string> Key;
  int MinCountBetweenInterstitials = 0;
  bool TimerCountsInBackground = false;
  bool ResetTimerAfterRewardedVideo = false;
  // The only flag in this record that is on by default: a document has to write false to turn it
  // off, and leaving the key out keeps it on.
  bool ResetTimerAfterInterstitial = true;
  std::optional<OrderedMap<float>> MinTimeBetweenInterstitialsPerNetwork;
  GLIMO_JSON_RECORD(Rule, GLIMO_JSON_NAMED(Type, "type"),
                    GLIMO_JSON_NAMED(MinTimeBetweenInterstitials, "min_time_between_interstitials"),
                    GLIMO_JSON_NAMED(MinTimeAdjustment, "min_time_adjustment"),
                    GLIMO_JSON_NAMED(MinTimeMultiplier, "min_time_multiplier"),
                    GLIMO_JSON_NAMED(MinTimeMinValue, "min_time_min_value"),
                    GLIMO_JSON_NAMED(MinTimeMaxValue, "min_time_max_value"),
                    GLIMO_JSON_NAMED(MinTimePlacements, "min_time_placements"), GLIMO_JSON_NAMED(Key, "key"),
                    GLIMO_JSON_NAMED(MinCountBetweenInterstitials, "min_count_between_interstitials"),
                    GLIMO_JSON_NAMED(TimerCountsInBackground, "timer_counts_in_background"),
                    GLIMO_JSON_NAMED(ResetTimerAfterRewardedVideo, "reset_timer_after_rewarded_video"),
                    GLIMO_JSON_NAMED(ResetTimerAfterInterstitial, "reset_timer_after_interstitial"),
                    GLIMO_JSON_NAMED(MinTimeBetweenInterstitialsPerNetwork,
                                     "min_time_between_interstitials_per_network"))
};

struct Group {
  // Kept as the text the document gives; no check in this header limits it to known operators, and
  // an absent key leaves it unset.
  std::optional<std::string> Operator;
  std::optional<std::vector<Rule>> Rules;
  GLIMO_JSON_RECORD(Group, GLIMO_JSON_NAMED(Operator, "operator"), GLIMO_JSON_NAMED(Rules, "rules"))
};

struct FrequencyRestrictions {
  std::optional<std::string> Operator;
  // Read from "rules", the same key Group uses for its own list, so the word appears at two levels
  // of a document: {"operator": ..., "rules": [{"operator": ..., "rules": [{"type": ...}]}]}. The
  // outer entries are Groups and the inner ones are Rules.
  std::optional<std::vector<Group>> Groups;
  GLIMO_JSON_RECORD(FrequencyRestrictions, GLIMO_JSON_NAMED(Operator, "operator"), GLIMO_JSON_NAMED(Groups, "rules"))
};

struct ImpressionRestrictions {
  double MinCpmValue = 0;
  GLIMO_JSON_RECORD(ImpressionRestrictions, GLIMO_JSON_NAMED(MinCpmValue, "min_cpm_value"))
};

struct Restrictions {
  std::optional<ads::NewcomersRestriction> NewcomersRestrictions;
  // The member has the same name as its type, so the type is written with ads:: in front. Inside
  // the struct the plain name means the member once it is declared, and GCC rejects a declaration
  // that changes a name's meaning this way. Other records here qualify types for the same reason.
  std::optional<ads::FrequencyRestrictions> FrequencyRestrictions;
  std::optional<ads::ImpressionRestrictions> ImpressionRestrictions;
  GLIMO_JSON_RECORD(Restrictions, GLIMO_JSON_NAMED(NewcomersRestrictions, "newcomers_restrictions"),
                    GLIMO_JSON_NAMED(FrequencyRestrictions, "ad_frequency_restrictions"),
                    GLIMO_JSON_NAMED(ImpressionRestrictions, "impression_restrictions"))
};

struct PlacementConfig {
  float InterstitialProbability = 0;
  // A left-out key gives -1, which stays distinct from a 0 written in the document.
  int BackToBackFrequency = -1;
  // These limits come from the key "interstitial", not from one named after the member.
  std::optional<ads::Restrictions> Restrictions;
  GLIMO_JSON_RECORD(PlacementConfig, GLIMO_JSON_NAMED(InterstitialProbability, "interstitial_probability"),
                    GLIMO_JSON_NAMED(BackToBackFrequency, "interstitial_back_to_back_frequency"),
                    GLIMO_JSON_NAMED(Restrictions, "interstitial"))
};

struct NewcomersCpmRestriction {
  float InitialFloor = 0;
  float StaticDecrease = 0;
  // Defaults to 1 while StaticDecrease defaults to 0: multiplying by the one or subtracting the
  // other leaves a value as it was.
  float MultiplierDecrease = 1;
  int AppliesForFirstNAdChecks = 0;
  GLIMO_JSON_RECORD(NewcomersCpmRestriction, GLIMO_JSON_NAMED(InitialFloor, "initial_floor"),
                    GLIMO_JSON_NAMED(StaticDecrease, "static_decrease"),
                    GLIMO_JSON_NAMED(MultiplierDecrease, "multiplier_decrease"),
                    GLIMO_JSON_NAMED(AppliesForFirstNAdChecks, "applies_for_first_n_ad_checks"))
};

// One network ad unit. Keys other than the four named are kept as extra
// data, read back through GetCustomData.
struct AdUnitData {
  std::optional<std::string> Mediation;
  std::optional<std::string> IosAdUnitId;
  std::optional<std::string> AndroidAdUnitId;
  std::optional<std::string> Tag;
  // Receives the keys that match none of the named members. It is not in the record list below;
  // the extension data codec at the end of this header goes with it.
  Calmorren::GameServer::Data::ExtensionData ExtensionData;
  GLIMO_JSON_RECORD(AdUnitData, GLIMO_JSON_NAMED(Mediation, "mediation"),
                    GLIMO_JSON_NAMED(IosAdUnitId, "ios_adunit_id"),
                    GLIMO_JSON_NAMED(AndroidAdUnitId, "android_adunit_id"), GLIMO_JSON_NAMED(Tag, "tag"))

  // The id on the running platform (Android).
  [[nodiscard]] const std::optional<std::string>& AdUnitId() const { return AndroidAdUnitId; }

  // The extra value under `key` read as T; `defaultValue` when absent.
  // Throws the reader's error when the value does not fit T.
  template <class T>
  [[nodiscard]] T GetCustomData(const std::string& key, T defaultValue) const {
    // Searches the extra keys only. For a unit {"tag": "a", "level": 3}, asking for "level" as int
    // gives 3, while asking for "tag" gives the default, because that key went to the Tag member.
    const auto it = ExtensionData.find(key);
    if (it == ExtensionData.end()) return defaultValue;
    // T needs a default constructor, since the reader fills an existing object. A key that is
    // present goes to the reader whatever its value, so defaultValue never covers up a value of
    // the wrong type.
    T value{};
    Calmorren::Serialization::FromJson(it->second, value);
    return value;
  }
};

struct CpmRange {
  float Min = 0;
  float Initial = 0;
  float Max = 0;
  float Step = 0;
  GLIMO_JSON_RECORD(CpmRange, GLIMO_JSON_NAMED(Min, "min"), GLIMO_JSON_NAMED(Initial, "initial"),
                    GLIMO_JSON_NAMED(Max, "max"), GLIMO_JSON_NAMED(Step, "step"))
};

struct WaterfallLine {
  std::optional<std::string> Type;
  float Value = 0;
  GLIMO_JSON_RECORD(WaterfallLine, GLIMO_JSON_NAMED(Type, "type"), GLIMO_JSON_NAMED(Value, "value"))
};

struct CpmWaterfall {
  std::optional<std::vector<WaterfallLine>> Lines;
  GLIMO_JSON_RECORD(CpmWaterfall, GLIMO_JSON_NAMED(Lines, "lines"))
};

struct AdSlotLayoutData {
  // The defaults 20, 0 and 20 match the RefreshPeriod members of AdsConfig but are separate
  // literals, so changing one set leaves the other as it is.
  struct RefreshSettings {
    float Period = 20;
    float PeriodIncrementValue = 0;
    float PeriodMaxValue = 20;
    GLIMO_JSON_RECORD(RefreshSettings, GLIMO_JSON_NAMED(Period, "period"),
                      GLIMO_JSON_NAMED(PeriodIncrementValue, "period_increment_value"),
                      GLIMO_JSON_NAMED(PeriodMaxValue, "period_max_value"))
  };

  struct AdUnitDataExtended {
    struct CpmFloorSettings {
      std::optional<CpmRange> Range;
      std::optional<CpmWaterfall> Waterfall;
      GLIMO_JSON_RECORD(CpmFloorSettings, GLIMO_JSON_NAMED(Range, "range"), GLIMO_JSON_NAMED(Waterfall, "waterfall"))
    };

    // An entry can come without a unit, so test this before reading an id from it, as
    // ValidateDuplicateUnits does.
    std::optional<AdUnitData> AdUnit;
    // The wire key is "request_count_limit", with the words in another order than the member. An
    // absent key gives -1, distinct from a written 0.
    int RequestLimitCount = -1;
    float RankingMultiplier = 1;
    // A plain member, so it can be read without a test; its Range and Waterfall are each optional,
    // and a document may give both, one or neither.
    CpmFloorSettings CpmFloor;
    GLIMO_JSON_RECORD(AdUnitDataExtended, GLIMO_JSON_NAMED(AdUnit, "adunit"),
                      GLIMO_JSON_NAMED(RequestLimitCount, "request_count_limit"),
                      GLIMO_JSON_NAMED(RankingMultiplier, "ranking_multiplier"),
                      GLIMO_JSON_NAMED(CpmFloor, "cpm_floor"))
  };

  // The name of another slot in the same AdSlots map. Absent and empty both count as having no
  // parent in ValidateParents.
  std::optional<std::string> Parent;
  std::optional<std::vector<AdUnitDataExtended>> AdUnits;
  std::optional<RefreshSettings> PeriodRefreshSettings;
  GLIMO_JSON_RECORD(AdSlotLayoutData, GLIMO_JSON_NAMED(Parent, "parent"), GLIMO_JSON_NAMED(AdUnits, "adunits"),
                    GLIMO_JSON_NAMED(PeriodRefreshSettings, "refresh_settings"))
};

// The slots of one ad format, in document order.
struct AdSlotsConfig final : Calmorren::Validation::IValidatable {
  std::optional<OrderedMap<AdSlotLayoutData>> AdSlots;
  GLIMO_JSON_RECORD(AdSlotsConfig, GLIMO_JSON_NAMED(AdSlots, "adslots"))

  // A unit id listed twice (across slots or within one) and a parent that
  // names no slot of the map; both passes always run.
  void Validate(Calmorren::Validation::ValidationResult& result) const override {
    // Both passes dereference AdSlots without a test of their own, so this check has to come
    // first. A config without slots has nothing to report.
    if (!AdSlots) return;
    ValidateDuplicateUnits(result);
    ValidateParents(result);
  }

 private:
  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

  void ValidateDuplicateUnits(Calmorren::Validation::ValidationResult& result) const {
    // Maps each unit id to the slot where it was first met. It lives for one call, so ids are
    // compared within one format's slots and not between interstitial and rewarded ones.
    std::map<std::string, std::string> slotOfUnit;
    for (const auto& [slotName, slot] : *AdSlots) {
      if (!slot.AdUnits) continue;
      for (const auto& entry : *slot.AdUnits) {
        // The order matters: the unit must exist before its id is asked for, and the id before its
        // text is read. AdUnitId gives the Android id, so a unit with only an iOS id is passed
        // over.
        if (!entry.AdUnit || !entry.AdUnit->AdUnitId() || entry.AdUnit->AdUnitId()->empty()) continue;
        const std::string& id = *entry.AdUnit->AdUnitId();
        // emplace leaves an existing entry alone, so seen keeps pointing at the first slot. With
        // unit "u" in slots A, B and C, the errors name B and A, then C and A. A unit repeated
        // inside A names A twice.
        const auto [seen, isNew] = slotOfUnit.emplace(id, slotName);
        if (!isNew)
          result.AddError("Adunit " + Quoted(id) + " is added to two adslots: " + Quoted(slotName) + " and " +
                          Quoted(seen->second));
      }
    }
  }

  void ValidateParents(Calmorren::Validation::ValidationResult& result) const {
    for (const auto& [slotName, slot] : *AdSlots) {
      // Looks the name up in the complete map, so a slot may come before its parent in the
      // document. If slot B names X and there is no X, the error reads: Adslot "B" has invalid
      // parent "X".
      if (!slot.Parent || slot.Parent->empty() || AdSlots->find(*slot.Parent) != AdSlots->end()) continue;
      result.AddError("Adslot " + Quoted(slotName) + " has invalid parent " + Quoted(*slot.Parent));
    }
  }
};

struct NetworkRankingMultiplier {
  std::optional<OrderedMap<float>> InterstitialRankings;
  GLIMO_JSON_RECORD(NetworkRankingMultiplier, GLIMO_JSON_NAMED(InterstitialRankings, "interstitial"))
};

struct MAXSettings {
  bool SelectiveInit = false;
  std::optional<std::string> IosBannerId;
  std::optional<std::string> AndroidBannerId;
  GLIMO_JSON_RECORD(MAXSettings, GLIMO_JSON_NAMED(SelectiveInit, "selective_init"),
                    GLIMO_JSON_NAMED(IosBannerId, "ios_banner_id"),
                    GLIMO_JSON_NAMED(AndroidBannerId, "android_banner_id"))
};

struct AmazonSettings {
  std::optional<std::string> IosSdkKey;
  std::optional<std::string> AndroidSdkKey;
  std::optional<std::string> IosBannerId;
  std::optional<std::string> AndroidBannerId;
  std::optional<std::string> IosLeaderboardId;
  std::optional<std::string> AndroidLeaderboardId;
  std::optional<std::string> IosInterstitialId;
  std::optional<std::string> AndroidInterstitialId;
  GLIMO_JSON_RECORD(AmazonSettings, GLIMO_JSON_NAMED(IosSdkKey, "ios_sdk_key"),
                    GLIMO_JSON_NAMED(AndroidSdkKey, "android_sdk_key"), GLIMO_JSON_NAMED(IosBannerId, "ios_banner_id"),
                    GLIMO_JSON_NAMED(AndroidBannerId, "android_banner_id"),
                    GLIMO_JSON_NAMED(IosLeaderboardId, "ios_leaderboard_id"),
                    GLIMO_JSON_NAMED(AndroidLeaderboardId, "android_leaderboard_id"),
                    GLIMO_JSON_NAMED(IosInterstitialId, "ios_interstitial_id"),
                    GLIMO_JSON_NAMED(AndroidInterstitialId, "android_interstitial_id"))
};

struct LiftoffSettings {
  std::optional<std::string> IosAppId;
  std::optional<std::string> AndroidAppId;
  GLIMO_JSON_RECORD(LiftoffSettings, GLIMO_JSON_NAMED(IosAppId, "ios_app_id"),
                    GLIMO_JSON_NAMED(AndroidAppId, "android_app_id"))
};

struct InMobiSettings {
  // The built-in account id is a setting of the built-in configuration
  // document; the host proxy fills it in where a document leaves it out.
  std::optional<std::string> AccountId;
  GLIMO_JSON_RECORD(InMobiSettings, GLIMO_JSON_NAMED(AccountId, "account_id"))
};

// Both networks are plain members, so the path down to InMobi.AccountId exists even when the
// document has no "mediation_settings"; WithBuiltInSettings relies on this.
struct MediationSettings {
  LiftoffSettings Liftoff;
  InMobiSettings InMobi;
  GLIMO_JSON_RECORD(MediationSettings, GLIMO_JSON_NAMED(Liftoff, "liftoff"), GLIMO_JSON_NAMED(InMobi, "inmobi"))
};

struct Signals {
  // Values stay as raw JSON, so a server signal can be text, a number or a whole object. Being
  // plain members, both collections are simply empty when their keys are absent.
  OrderedMap<Calmorren::Serialization::Json> Server;
  std::vector<std::string> Client;
  GLIMO_JSON_RECORD(Signals, GLIMO_JSON_NAMED(Server, "server"), GLIMO_JSON_NAMED(Client, "client"))
};

struct PublisherSignalsSettings {
  Signals Liftoff;
  Signals InMobi;
  GLIMO_JSON_RECORD(PublisherSignalsSettings, GLIMO_JSON_NAMED(Liftoff, "liftoff"), GLIMO_JSON_NAMED(InMobi, "inmobi"))
};

struct CalmorrenCreative {
  std::optional<std::string> Id;
  std::optional<std::string> VideoUrl;
  std::optional<std::string> RedirectUrl;
  float Probability = 0;
  float CloseButtonDelayTime = 0;
  GLIMO_JSON_RECORD(CalmorrenCreative, GLIMO_JSON_NAMED(Id, "id"), GLIMO_JSON_NAMED(VideoUrl, "video_url"),
                    GLIMO_JSON_NAMED(RedirectUrl, "redirect_url"), GLIMO_JSON_NAMED(Probability, "probability"),
                    GLIMO_JSON_NAMED(CloseButtonDelayTime, "close_button_delay_time"))
};

struct CalmorrenInterstitialsConfig {
  std::optional<std::vector<CalmorrenCreative>> Creatives;
  std::int32_t PerSessionImpressionLimit = 0;
  bool EnableProbability = false;
  GLIMO_JSON_RECORD(CalmorrenInterstitialsConfig, GLIMO_JSON_NAMED(Creatives, "creatives"),
                    GLIMO_JSON_NAMED(PerSessionImpressionLimit, "per_session_impression_limit"),
                    GLIMO_JSON_NAMED(EnableProbability, "enable_probability"))
};

struct CalmorrenAdsConfig {
  std::optional<CalmorrenInterstitialsConfig> Interstitials;
  GLIMO_JSON_RECORD(CalmorrenAdsConfig, GLIMO_JSON_NAMED(Interstitials, "interstitials"))
};

// The record under "ad_remote_config".
struct AdsConfig final : Calmorren::Validation::IValidatable {
  static constexpr const char* kRemoteConfigKey = "ad_remote_config";

  // Never assigned and never read from a document: the provider factory
  // falls back to its default name.
  [[nodiscard]] const std::optional<std::string>& Mediation() const { return mediation_; }

  std::optional<CalmorrenAdsConfig> CalmorrenAds;
  std::optional<OrderedMap<PlacementConfig>> Placements;
  float RefreshPeriod = 20;
  float RefreshPeriodIncrementValue = 0;
  float RefreshPeriodMaxValue = 20;
  bool EnableBanners = false;
  bool EnableBannersLandscape = false;
  // None when the key is absent. Names and numbers are both accepted, through the JsonCodec
  // specialization below.
  ads::BannerPosition BannerPosition = ads::BannerPosition::None;
  ads::BannerPosition BannerPositionLandscape = ads::BannerPosition::None;
  std::optional<ads::BadgesConfig> BadgesConfig;
  std::optional<ads::PauseDurationToResumeWithAd> PauseDurationToResumeWithAd;
  bool EnableRewardedInsteadInterstitial = false;
  bool EnableInterstitialInsteadRewarded = false;
  std::optional<ads::NewcomersCpmRestriction> NewcomersCpmRestriction;
  // -1 is what an absent key leaves, so a written 0 remains a different setting; the two
  // throttling thresholds below follow the same pattern.
  float BannerCpmFloor = -1;
  std::optional<AdSlotsConfig> InterstitialAdSlots;
  std::optional<AdSlotsConfig> RewardedAdSlots;
  std::optional<ads::NetworkRankingMultiplier> NetworkRankingMultiplier;
  float InterstitialRequestThrottlingThreshold = -1;
  float RewardedVideoRequestThrottlingThreshold = -1;
  float InterstitialPrefetchDelay = 0;
  // Ten by default, while the interstitial delay starts at 0, so a document that names neither
  // gives the two formats different delays.
  float RewardedVideoPrefetchDelay = 10;
  ads::MAXSettings MAXSettings;
  std::optional<ads::AmazonSettings> AmazonSettings;
  ads::MediationSettings MediationSettings;
  PublisherSignalsSettings PublisherSignals;

  // A new member has to be listed here with its key to take part in reading and writing.
  // mediation_ is left out, which is why a document cannot set it.
  GLIMO_JSON_RECORD(AdsConfig, GLIMO_JSON_NAMED(CalmorrenAds, "calmorren_ads"),
                    GLIMO_JSON_NAMED(Placements, "placements"),
                    GLIMO_JSON_NAMED(RefreshPeriod, "ad_request_refresh_period"),
                    GLIMO_JSON_NAMED(RefreshPeriodIncrementValue, "ad_request_refresh_period_increment_value"),
                    GLIMO_JSON_NAMED(RefreshPeriodMaxValue, "ad_request_refresh_period_max_value"),
                    GLIMO_JSON_NAMED(EnableBanners, "enable_banners"),
                    GLIMO_JSON_NAMED(EnableBannersLandscape, "enable_banners_landscape"),
                    GLIMO_JSON_NAMED(BannerPosition, "banner_position"),
                    GLIMO_JSON_NAMED(BannerPositionLandscape, "banner_position_landscape"),
                    GLIMO_JSON_NAMED(BadgesConfig, "badges_config"),
                    GLIMO_JSON_NAMED(PauseDurationToResumeWithAd, "pause_duration_to_resume_with_ad"),
                    GLIMO_JSON_NAMED(EnableRewardedInsteadInterstitial, "ads_enable_rewarded_instead_interstitial"),
                    GLIMO_JSON_NAMED(EnableInterstitialInsteadRewarded, "ads_enable_interstitial_instead_rewarded"),
                    GLIMO_JSON_NAMED(NewcomersCpmRestriction, "newcomers_cpm_restrictions"),
                    GLIMO_JSON_NAMED(BannerCpmFloor, "banner_cpm_floor"),
                    GLIMO_JSON_NAMED(InterstitialAdSlots, "interstitial_adslots"),
                    GLIMO_JSON_NAMED(RewardedAdSlots, "rewarded_video_adslots"),
                    GLIMO_JSON_NAMED(NetworkRankingMultiplier, "network_ranking_multiplier"),
                    GLIMO_JSON_NAMED(InterstitialRequestThrottlingThreshold, "interstitial_request_throttling"),
                    GLIMO_JSON_NAMED(RewardedVideoRequestThrottlingThreshold, "rewarded_video_request_throttling"),
                    GLIMO_JSON_NAMED(InterstitialPrefetchDelay, "interstitial_prefetch_delay"),
                    GLIMO_JSON_NAMED(RewardedVideoPrefetchDelay, "rewarded_video_prefetch_delay"),
                    GLIMO_JSON_NAMED(MAXSettings, "max"), GLIMO_JSON_NAMED(AmazonSettings, "amazon"),
                    GLIMO_JSON_NAMED(MediationSettings, "mediation_settings"),
                    GLIMO_JSON_NAMED(PublisherSignals, "publisher_signals"))

  // The slots of both formats, each under its own prefix.
  void Validate(Calmorren::Validation::ValidationResult& result) const override {
    // Each format is checked on its own: a parent must be a slot of the same format. Other
    // settings, such as probabilities and periods, are not examined here.
    Calmorren::Validation::ValidateMember(result, "InterstitialAdSlots", InterstitialAdSlots);
    Calmorren::Validation::ValidateMember(result, "RewardedAdSlots", RewardedAdSlots);
  }

 private:
  std::optional<std::string> mediation_;
};

// Fills what `config` leaves to the built-in document (the InMobi account
// id) from `builtIn`, when given.
inline AdsConfig WithBuiltInSettings(AdsConfig config, const AdsConfig* builtIn) {
  // Refers into the by-value parameter, so the caller's config stays untouched and the change
  // travels out with the returned object.
  auto& accountId = config.MediationSettings.InMobi.AccountId;
  // Only an absent id is filled; one the document gives, even an empty one, is kept. If the
  // document has "x" and the built-in one "y", the result is "x"; without "x" it is "y"; with a
  // null builtIn it stays absent.
  if (!accountId && builtIn != nullptr) accountId = builtIn->MediationSettings.InMobi.AccountId;
  return config;
}

}  // namespace ads

// Stands outside namespace ads because a template can only be specialized from a namespace that
// encloses it. It has to be declared before any code that would instantiate the generic codec for
// this enum.
template <>
struct Calmorren::Serialization::JsonCodec<ads::BannerPosition> {
  // Shared by Write and Read, so a name added here works both ways. None has no entry and
  // therefore travels as the number 0.
  static constexpr std::pair<ads::BannerPosition, std::string_view> kNames[] = {
      {ads::BannerPosition::Top, "top"}, {ads::BannerPosition::Bottom, "bottom"}};

  static Json Write(ads::BannerPosition value, NullValueHandling) {
    for (const auto& [member, name] : kNames)
      if (member == value) return std::string(name);
    // Reached by values without a name: Top is written as "top", but None as 0.
    return static_cast<int>(value);
  }

  static void Read(const Json& json, ads::BannerPosition& out) {
    if (json.is_string()) {
      for (const auto& [member, name] : kNames) {
        // The match is exact and case-sensitive: "top" is accepted, while "Top" and "none" fall
        // through to the exception, leaving out unchanged.
        if (name == json.get_ref<const std::string&>()) {
          out = member;
          return;
        }
      }
      throw JsonSerializationException("unknown enumeration name " + json.dump());
    }
    int value = 0;
    FromJson(json, value);
    // The cast is well defined for any int, as that is the enum's underlying type, and the number
    // is not compared with the members. A 2 becomes Bottom; a 7 becomes a value with no named
    // member, which Write turns back into 7.
    out = static_cast<ads::BannerPosition>(value);
  }
};

// Placed at global scope after the struct is complete. It gives AdUnitData the codec that keeps
// unknown keys in ExtensionData; GetCustomData depends on that to find anything.
GLIMO_JSON_EXTENSION_DATA_CODEC(ads::AdUnitData);

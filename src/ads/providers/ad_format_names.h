/*
 * Holds one constant table of strings for each ad format, so that code shared by both formats can
 * look its wording up instead of branching. Names maps a format to its table, and callers read the
 * fields from the reference it returns. The tables are built at compile time and never change.
 */
#pragma once

#include "ads/providers/ad_format.h"
#include "ads/stats/ad_analytics.h"

namespace ads {

// What one format is called in log lines, events and crash keys, from its
// request to the end of its show.
struct AdFormatNames {
  // Log words: "Request interstitial …", "ShowInterstitial(…)".
  const char* word;
  const char* show;
  // A unit's text form ends with it.
  const char* textSuffix;
  // A unit's analytics type, also the crash key "ad_type" of its show.
  const char* analyticsType;
  // The ad format of the revenue report.
  const char* revenueFormat;
  const char* timestampKey;
  // The next four follow a load: asked for, answered with an ad, answered with a failure, and an
  // ad that expired.
  const char* requestEvent;
  const char* successEvent;
  const char* failedEvent;
  const char* expiredEvent;
  // Only interstitial load failures name their auction.
  bool failureHasAuctionId;
  // From here on the events concern a show. This one is the call itself, and the three after it
  // are the reasons it can fail before an ad appears.
  const char* call;
  const char* notInitialized;
  const char* stillLoading;
  const char* noAdToShow;
  const char* cached;
  const char* callSuccess;
  const char* impression;
  const char* click;
  const char* close;
  const char* failedToDisplay;
};

// Designated initialisers must follow the declaration order of AdFormatNames. A field left out
// compiles and becomes a null pointer or false, so a new field needs a value in both tables. For
// this format word, analyticsType and revenueFormat happen to be the same text.
inline constexpr AdFormatNames kInterstitialNames{
    .word = "interstitial",
    .show = "ShowInterstitial",
    .textSuffix = "int",
    .analyticsType = "interstitial",
    .revenueFormat = "interstitial",
    .timestampKey = "interstitial_ts",
    .requestEvent = AnalyticEvents::AdRequestInterstitial,
    .successEvent = AnalyticEvents::AdRequestSuccessInterstitial,
    .failedEvent = AnalyticEvents::AdRequestFailedToLoadInterstitial,
    .expiredEvent = AnalyticEvents::AdExpiredInterstitial,
    .failureHasAuctionId = true,
    .call = AnalyticEvents::AdCallInterstitial,
    .notInitialized = AnalyticEvents::AdCallFailNotInitializedInterstitial,
    .stillLoading = AnalyticEvents::AdCallFailStillLoadingInterstitial,
    .noAdToShow = AnalyticEvents::AdCallFailNoAdToShowInterstitial,
    .cached = AnalyticEvents::AdCachedInterstitial,
    .callSuccess = AnalyticEvents::AdCallSuccessInterstitial,
    .impression = AnalyticEvents::AdImpressionInterstitial,
    .click = AnalyticEvents::AdClickInterstitial,
    .close = AnalyticEvents::AdCloseInterstitial,
    .failedToDisplay = AnalyticEvents::AdFailedToDisplayInterstitial};

// Here the spellings differ: "rewarded video" in logs, "rewarded" in analytics and "rewardedVideo"
// in the revenue report. Taking one field for another would go unnoticed with interstitials and
// show up just here.
inline constexpr AdFormatNames kRewardedNames{.word = "rewarded video",
                                              .show = "ShowRewardedVideo",
                                              .textSuffix = "rv",
                                              .analyticsType = "rewarded",
                                              .revenueFormat = "rewardedVideo",
                                              .timestampKey = "rewarded_ts",
                                              .requestEvent = AnalyticEvents::AdRequestRewarded,
                                              .successEvent = AnalyticEvents::AdRequestSuccessRewarded,
                                              .failedEvent = AnalyticEvents::AdRequestFailedToLoadRewarded,
                                              .expiredEvent = AnalyticEvents::AdExpiredRewarded,
                                              .failureHasAuctionId = false,
                                              .call = AnalyticEvents::AdCallRewarded,
                                              .notInitialized = AnalyticEvents::AdCallFailNotInitializedRewarded,
                                              .stillLoading = AnalyticEvents::AdCallFailStillLoadingRewarded,
                                              .noAdToShow = AnalyticEvents::AdCallFailNoAdToShowRewarded,
                                              .cached = AnalyticEvents::AdCachedRewarded,
                                              .callSuccess = AnalyticEvents::AdCallSuccessRewarded,
                                              .impression = AnalyticEvents::AdImpressionRewarded,
                                              .click = AnalyticEvents::AdClickRewarded,
                                              .close = AnalyticEvents::AdCloseRewarded,
                                              .failedToDisplay = AnalyticEvents::AdFailedToDisplayRewarded};

// The reference is to a constant that lives as long as the program, so it may be kept. Anything
// but Interstitial gets the rewarded table; a third format would need its own case. For example,
// Names(AdFormat::Rewarded).textSuffix is "rv".
constexpr const AdFormatNames& Names(AdFormat format) {
  return format == AdFormat::Interstitial ? kInterstitialNames : kRewardedNames;
}

}  // namespace ads

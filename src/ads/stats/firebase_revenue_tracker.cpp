/*
 * Turns one ad impression into several events with the same payload under different names.
 * ImpressionEvent::From picks out and reads the impression, and the copies go out through the
 * analytics object passed in.
 */
#include "ads/stats/firebase_revenue_tracker.h"

#include "ads/stats/impression_event.h"
#include "analytics/api/i_analytics.h"

namespace ads {
namespace {

constexpr const char* kNames[] = {"client_ad_revenue",   "client_ad_revenue_2", "client_ad_revenue_3",
                                  "client_ad_revenue_4", "client_ad_revenue_5", "ad_impression"};

}  // namespace

void FirebaseRevenueTracker::ProcessEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent,
                                          Calmorren::Analytics::IAnalytics& analytics) {
  const auto impression = ImpressionEvent::From(analyticsEvent);
  // None of the names sent below is one that From accepts, so a copy that comes back through here
  // ends at this check instead of looping.
  if (!impression) return;
  using Calmorren::Analytics::ToAnalyticsValue;
  for (const char* name : kNames) {
    Calmorren::Analytics::AnalyticsEvent event;
    event.Name = name;
    event.Categories = std::vector<std::string>{"FirebaseOnly", "Global"};
    auto& payload = event.Payload.emplace();
    // Platform, source and unit name are optional in the impression; their keys are added either
    // way.
    payload.Add("ad_platform", ToAnalyticsValue(impression->AdPlatform));
    payload.Add("ad_source", ToAnalyticsValue(impression->AdSource));
    payload.Add("ad_unit_name", ToAnalyticsValue(impression->AdUnitName));
    payload.Add("ad_format", impression->AdFormat);
    payload.Add("value", impression->Revenue.Dollars());
    payload.Add("currency", std::string("USD"));
    analytics.SendEvent(event);
  }
}

}  // namespace ads

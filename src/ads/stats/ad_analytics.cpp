/*
 * Builds ad events and hands them to the analytics sender. LogEvent adds the mediation name and
 * passes on to SendAdEvent, which sets the categories; SetAdInfoAnalyticsPayload fills a payload
 * with an ad's fields, its revenue turned into a decimal by RevenueValue.
 */
#include "ads/stats/ad_analytics.h"

#include "ads/stats/revenue_amount.h"

namespace ads {

void SendAdEvent(Calmorren::Analytics::IAnalytics& analytics, const std::string& eventName,
                 std::optional<AdPayload> payload) {
  Calmorren::Analytics::AnalyticsEvent event;
  event.Name = eventName;
  event.Payload = payload ? std::move(*payload) : AdPayload{};
  event.Categories = std::vector<std::string>{"Global", "Ads", "MemoryInfo"};
  analytics.SendEvent(event);
}

void AnalyticsHelper::LogEvent(const std::string& eventName, std::optional<AdPayload> payload) const {
  AdPayload sent = payload ? std::move(*payload) : AdPayload{};
  // A "mediation" given by the caller wins; the name is asked for at sending time, and only when
  // it is needed.
  if (!sent.Contains("mediation")) sent.Add("mediation", mediationName_());
  SendAdEvent(analytics_, eventName, std::move(sent));
}

Calmorren::Analytics::Decimal RevenueValue(double revenue) {
  // Going through fixed point drops binary noise: 0.30000000000000004 is sent as 0.3.
  return Calmorren::Analytics::Decimal(RevenueAmount::FromDollars(revenue).ToText());
}

AdPayload& AnalyticsHelper::SetAdInfoAnalyticsPayload(AdPayload& payload, const AdInfo& adInfo) {
  payload.Set("adunit", adInfo.AdUnitId);
  payload.Set("network", adInfo.NetworkName);
  payload.Set("creative_id", adInfo.CreativeId);
  payload.Set("revenue", RevenueValue(adInfo.Revenue));
  if (adInfo.AuctionId && !adInfo.AuctionId->empty()) payload.Set("auction_id", *adInfo.AuctionId);
  return payload;
}

}  // namespace ads

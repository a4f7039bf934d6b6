#pragma once

#include <optional>
#include <string>

#include "ads/stats/revenue_amount.h"
#include "analytics/api/analytics_event.h"

namespace ads {

// What the revenue trackers read of an impression event
// ("Ad_Impression_Banner", "_Interstitial", "_Rewarded").
struct ImpressionEvent {
  std::string AdFormat;
  std::optional<std::string> AdPlatform;
  std::optional<std::string> AdSource;
  std::optional<std::string> AdUnitName;
  RevenueAmount Revenue;

  // Nullopt for any other event, and for an impression without "revenue".
  static std::optional<ImpressionEvent> From(const Calmorren::Analytics::AnalyticsEvent& event);
};

}  // namespace ads

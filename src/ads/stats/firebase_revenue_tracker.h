#pragma once

#include "analytics/api/analytics_plugins.h"

namespace ads {

// Re-sends every impression as "client_ad_revenue" … "client_ad_revenue_5"
// and "ad_impression", for the Firebase sink only.
class FirebaseRevenueTracker final : public Calmorren::Analytics::IAnalyticsPostprocessor {
 public:
  void ProcessEvent(Calmorren::Analytics::AnalyticsEvent& analyticsEvent,
                    Calmorren::Analytics::IAnalytics& analytics) override;
};

}  // namespace ads

#pragma once

#include "analytics/api/analytics_plugins.h"

namespace Calmorren::Analytics {

// Keeps events of the category "FirebaseOnly" away from every sink but the
// platform analytics one, in the event's own copy of the sink map.
class FirebaseOnlyPreprocessor final : public IAnalyticsPreprocessor {
 public:
  void ProcessEvent(AnalyticsEvent& analyticsEvent) override;

 private:
  // The sink map last filtered and its filtered form. Events mostly carry
  // the hub's map unchanged, so its filtered form is made once and shared.
  CategoryMap<IAnalyticsSink> filteredFrom_;
  CategoryMap<IAnalyticsSink> filtered_;
};

}  // namespace Calmorren::Analytics

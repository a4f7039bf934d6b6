#pragma once

#include "analytics/api/analytics_plugins.h"

namespace Calmorren::Analytics {

// Keeps events of the category "FirebaseOnly" away from every sink but the
// platform analytics one, in the event's own copy of the sink map.
class FirebaseOnlyPreprocessor final : public IAnalyticsPreprocessor {
 public:
  void ProcessEvent(AnalyticsEvent& analyticsEvent) override;
};

}  // namespace Calmorren::Analytics

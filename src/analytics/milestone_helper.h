#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "analytics/api/analytics_event.h"
#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

class Analytics;

// The built-in milestone tables, by event name.
struct MilestoneTables {
  std::map<std::string, std::vector<std::int32_t>> AttributeMilestones;
  std::map<std::string, std::string> MilestoneFormats;
  std::set<std::string> SendMilestonesOnly;

  static MilestoneTables BuiltIn();
};

// Re-sends an event to the sinks under a milestone name ("Game_End_25",
// "Ad_Impression10") when its new lifetime count is one of its milestones.
// Remote milestone lists replace the built-in ones name by name.
class MilestoneHelper {
 public:
  MilestoneHelper(Analytics& analytics, std::shared_ptr<IAnalyticsProxy> proxy);

  void SendMilestoneEvent(AnalyticsEvent& analyticsEvent);
  [[nodiscard]] std::optional<std::vector<std::int32_t>> GetMilestonesForEvent(const std::string& eventName);

 private:
  Analytics& _analytics;
  std::shared_ptr<IAnalyticsProxy> _proxy;
  std::optional<std::map<std::string, std::vector<std::int32_t>>> _serverMilestones;
};

}  // namespace Calmorren::Analytics

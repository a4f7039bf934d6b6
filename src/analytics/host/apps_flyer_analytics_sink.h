#pragma once

#include <memory>
#include <set>
#include <string>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_analytics_proxy.h"
#include "analytics/host/process_once.h"

namespace Calmorren::Analytics {

// Forwards the events of the remote allow-list to the proxy's AppsFlyer
// operations, purchases with their revenue.
class AppsFlyerAnalyticsSink final : public IAnalyticsSink {
 public:
  AppsFlyerAnalyticsSink(std::shared_ptr<IAnalyticsProxy> proxy, std::shared_ptr<ProcessOnce> startup);

  void Initialize() override;
  void SendEvent(AnalyticsEvent& analyticsEvent) override;

  // '_' and space trimmed at both ends, inner spaces become '_', apostrophes removed.
  static std::string AdaptName(const std::string& name);

  [[nodiscard]] const std::set<std::string>& EventWhitelist() const { return eventWhitelist_; }

 private:
  std::set<std::string> eventWhitelist_;
  std::shared_ptr<IAnalyticsProxy> proxy_;
  std::shared_ptr<ProcessOnce> startup_;
};

}  // namespace Calmorren::Analytics

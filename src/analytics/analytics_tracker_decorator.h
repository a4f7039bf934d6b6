#pragma once

#include <memory>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

// Adds Data "app_version", "created_at", "offline" and, when the proxy has
// session information, "session_number". A key already present fails the
// event.
class AnalyticsTrackerDecorator final : public IAnalyticsDecorator {
 public:
  explicit AnalyticsTrackerDecorator(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}
  void DecorateEvent(AnalyticsEvent& analyticsEvent) override;

 private:
  std::shared_ptr<IAnalyticsProxy> _proxy;
};

}  // namespace Calmorren::Analytics

#pragma once

#include <memory>

#include "analytics/api/analytics_plugins.h"
#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

// Adds Payload "memory_total" and "memory_available" (whole MiB) and
// "memory_is_low". A key already present fails the event.
class MemoryInfoDecorator final : public IAnalyticsDecorator {
 public:
  explicit MemoryInfoDecorator(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}
  void DecorateEvent(AnalyticsEvent& analyticsEvent) override;

 private:
  std::shared_ptr<IAnalyticsProxy> _proxy;
};

}  // namespace Calmorren::Analytics

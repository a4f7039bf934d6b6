#pragma once

#include <cstdint>
#include <memory>

#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

// Lifetime-unique record ids: the persisted counter plus one, saved at once.
class EventIdProvider {
 public:
  explicit EventIdProvider(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}

  std::int32_t GetEventId() {
    AnalyticsData data = _proxy->GetAnalyticsData();
    ++data.EventCounter;
    _proxy->SetAnalyticsData(data);
    return data.EventCounter;
  }

 private:
  std::shared_ptr<IAnalyticsProxy> _proxy;
};

}  // namespace Calmorren::Analytics

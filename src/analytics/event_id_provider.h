#pragma once

#include <cstdint>
#include <memory>

#include "analytics/api/i_analytics_proxy.h"

namespace Calmorren::Analytics {

// Lifetime-unique record ids: the persisted counter plus one. The id is
// saved only once its record is in the queue file (Consume after the
// queue's write), so a crash never leaves a used id without its record;
// the ids of records the queue file already holds are consumed on loading
// it, for a crash between the two writes.
class EventIdProvider {
 public:
  explicit EventIdProvider(std::shared_ptr<IAnalyticsProxy> proxy) : _proxy(std::move(proxy)) {}

  [[nodiscard]] std::int32_t NextEventId() const { return _proxy->GetAnalyticsData().EventCounter + 1; }

  // Saves `id` as issued unless a later one already is.
  void Consume(std::int32_t id) {
    AnalyticsData data = _proxy->GetAnalyticsData();
    if (id <= data.EventCounter) return;
    data.EventCounter = id;
    _proxy->SetAnalyticsData(data);
  }

 private:
  std::shared_ptr<IAnalyticsProxy> _proxy;
};

}  // namespace Calmorren::Analytics

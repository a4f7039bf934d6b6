/*
 * Stamps an event with the memory figures the proxy reports at the moment of decoration.
 */
#include "analytics/memory_info_decorator.h"

namespace Calmorren::Analytics {

void MemoryInfoDecorator::DecorateEvent(AnalyticsEvent& analyticsEvent) {
  constexpr std::int64_t kBytesPerMiB = 1'048'576;
  const MemoryInfo memory = _proxy->GetMemoryInfo();
  if (!analyticsEvent.Payload) analyticsEvent.Payload.emplace();
  // Integer division drops the remainder: 1,572,864 bytes (1.5 MiB) is sent as 1.
  analyticsEvent.Payload->Add("memory_total", memory.TotalMemory / kBytesPerMiB);
  analyticsEvent.Payload->Add("memory_available", memory.AvailableMemory / kBytesPerMiB);
  analyticsEvent.Payload->Add("memory_is_low", memory.IsLowMemory);
}

}  // namespace Calmorren::Analytics

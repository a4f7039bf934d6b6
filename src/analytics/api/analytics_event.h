#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analytics/api/analytics_value.h"
#include "analytics/api/category_map.h"

namespace Calmorren::Analytics {

class IAnalyticsSink;

// One analytics event. It belongs to its sender until SendEvent returns;
// every plug-in may read and edit it during that call. Sinks is the event's
// own copy of the hub's sink registry, set by the hub.
struct AnalyticsEvent {
  std::string Name;
  std::optional<std::vector<std::string>> Categories;
  CategoryMap<IAnalyticsSink> Sinks;
  AnalyticsMap Data;
  std::optional<AnalyticsMap> Payload;
};

// A copy for inspection and display, without the sinks.
struct AnalyticsEventProxy {
  explicit AnalyticsEventProxy(const AnalyticsEvent& event)
      : Name(event.Name), Categories(event.Categories), Data(event.Data), Payload(event.Payload) {}

  std::string Name;
  std::optional<std::vector<std::string>> Categories;
  AnalyticsMap Data;
  std::optional<AnalyticsMap> Payload;
};

inline const AnalyticsMap& GetReadOnlyData(const AnalyticsEvent& event) { return event.Data; }

namespace detail {
inline std::optional<std::string> TextOfData(const AnalyticsEvent& event, const std::string& key) {
  const AnalyticsValue* value = event.Data.Find(key);
  if (value == nullptr || !std::holds_alternative<std::string>(*value)) return std::nullopt;
  return std::get<std::string>(*value);
}
}  // namespace detail

// Data "argument_type" / "argument_value" when it holds text, else absent.
inline std::optional<std::string> GetArgumentType(const AnalyticsEvent& event) {
  return detail::TextOfData(event, "argument_type");
}
inline std::optional<std::string> GetArgumentValue(const AnalyticsEvent& event) {
  return detail::TextOfData(event, "argument_value");
}

}  // namespace Calmorren::Analytics

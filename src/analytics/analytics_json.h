#pragma once

#include <string>
#include <string_view>

#include "analytics/api/analytics_value.h"

namespace Calmorren::Analytics {

// Compact JSON of event values: numbers as numbers (a float by its shortest
// form, a decimal by its literal), maps as objects in their order, null for
// an absent value. Invalid UTF-8 in texts is replaced, never fatal.
void AppendJson(std::string& out, const AnalyticsValue& value);
void AppendJson(std::string& out, const AnalyticsMap& map);
void AppendJsonString(std::string& out, std::string_view text);
std::string ToJsonText(const AnalyticsMap& map);

}  // namespace Calmorren::Analytics

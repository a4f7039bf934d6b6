#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "foundation/date_time.h"

namespace meta {

// Dates as the invariant culture's general text: "12/18/2026 10:15:00"
// (month/day/year, 24-hour time).
std::string InvariantDateText(const Calmorren::DateTime& date);
// Nothing for text that is not such a date.
std::optional<Calmorren::DateTime> ParseInvariantDateText(std::string_view text);

}  // namespace meta

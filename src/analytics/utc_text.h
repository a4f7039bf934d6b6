#pragma once

#include <string>

#include "foundation/date_time.h"

namespace Calmorren::Analytics {

// Round-trip ISO 8601 with seven fraction digits and "Z":
// 2026-03-01T12:00:00.0000000Z.
std::string ToRoundTripUtcText(const DateTime& time);

}  // namespace Calmorren::Analytics

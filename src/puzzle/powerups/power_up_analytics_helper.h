#pragma once

#include <string>

#include "meta/api/power_up_type.h"

namespace puzzle {

struct PowerUpAnalyticsHelper {
  // "undo", "shuffle", "extra_flask"; std::out_of_range for any other value.
  static std::string ConvertToString(meta::PowerUpType powerUpType);
};

}  // namespace puzzle

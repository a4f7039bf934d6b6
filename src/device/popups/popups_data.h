#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/json_codec.h"

namespace Calmorren::Popups {

// "Popups/AppStartCounters.json": per popup, the app starts counted since
// it was first configured.
struct PopupsData {
  std::map<std::string, std::int32_t> _appStartsSinceRegistration;
  GLIMO_JSON_RECORD(PopupsData, GLIMO_JSON_FIELD(_appStartsSinceRegistration))
};

}  // namespace Calmorren::Popups

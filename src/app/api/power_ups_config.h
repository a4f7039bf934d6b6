#pragma once

#include <vector>

#include "foundation/json_codec.h"
#include "meta/api/power_up_type.h"

namespace app {

struct PowerUpConfig {
  meta::PowerUpType PowerUpType = meta::PowerUpType::Undo;
  bool StartFree = false;
  // Stock granted on the first use of the type.
  int StartAmount = 0;
  // Coin price of one use.
  int StartSoftMoneyCost = 0;
  // First level number at which the power-up can be used.
  int UnlockAtLevel = 0;
  bool operator==(const PowerUpConfig&) const = default;
  GLIMO_JSON_RECORD(PowerUpConfig, GLIMO_JSON_VERBATIM(PowerUpType), GLIMO_JSON_VERBATIM(StartFree),
                    GLIMO_JSON_VERBATIM(StartAmount), GLIMO_JSON_VERBATIM(StartSoftMoneyCost),
                    GLIMO_JSON_VERBATIM(UnlockAtLevel))
};

// Local only: it has no remote key.
struct PowerUpsConfig {
  std::vector<PowerUpConfig> PowerUps;
  bool operator==(const PowerUpsConfig&) const = default;
  GLIMO_JSON_RECORD(PowerUpsConfig, GLIMO_JSON_VERBATIM(PowerUps))
};

}  // namespace app

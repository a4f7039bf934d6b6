#pragma once

#include <vector>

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
};

struct PowerUpsConfig {
  std::vector<PowerUpConfig> PowerUps;
};

}  // namespace app

#pragma once

#include <stdexcept>
#include <string>

#include "meta/api/power_up_type.h"

namespace analytics {

struct AnalyticsConstants {
  // The economy source of a coin spend on that power-up.
  static std::string GetEconomySourceForPowerUp(meta::PowerUpType type) {
    switch (type) {
      case meta::PowerUpType::Undo: return "hint_undo";
      case meta::PowerUpType::Shuffle: return "hint_shuffle";
      case meta::PowerUpType::ExtraFlasks: return "hint_extra_bottle";
    }
    throw std::out_of_range("powerUpType");
  }
};

}  // namespace analytics

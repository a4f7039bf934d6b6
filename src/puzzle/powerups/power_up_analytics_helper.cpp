/*
 * Turns the listed power-up types into their names for analytics events.
 */
#include "puzzle/powerups/power_up_analytics_helper.h"

#include <stdexcept>

namespace puzzle {

std::string PowerUpAnalyticsHelper::ConvertToString(meta::PowerUpType powerUpType) {
  switch (powerUpType) {
    case meta::PowerUpType::Undo: return "undo";
    case meta::PowerUpType::Shuffle: return "shuffle";
    case meta::PowerUpType::ExtraFlasks: return "extra_flask";
  }
  // Reached only when the value matches none of the cases above.
  throw std::out_of_range("powerUpType");
}

}  // namespace puzzle

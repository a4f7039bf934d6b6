#pragma once

#include <string_view>

namespace device {

// The haptic patterns of the game, by their fixed values.
enum class GlimoHapticType : int {
  BottleTap = 18,
  BottleComplete = 19,
  OrderComplete = 20,
  MechanicClean = 21,
  BottleCover = 22,
};

// The enumerator's name ("BottleTap"); "Unknown" for any other value.
constexpr std::string_view ToString(GlimoHapticType type) {
  switch (type) {
    case GlimoHapticType::BottleTap: return "BottleTap";
    case GlimoHapticType::BottleComplete: return "BottleComplete";
    case GlimoHapticType::OrderComplete: return "OrderComplete";
    case GlimoHapticType::MechanicClean: return "MechanicClean";
    case GlimoHapticType::BottleCover: return "BottleCover";
  }
  return "Unknown";
}

}  // namespace device

#pragma once

#include <string_view>

namespace Calmorren::HapticFeedback {

// The standard haptics of the haptics engine, by their fixed values.
enum class HapticType : int {
  Selection = 0,
  ImpactLight = 1,
  ImpactMedium = 2,
  ImpactHeavy = 3,
  Success = 4,
  Warning = 5,
  Failure = 6,
};

inline constexpr int kHapticTypeCount = 7;

// The enumerator's name ("ImpactLight"); "Unknown" for any other value.
constexpr std::string_view ToString(HapticType type) {
  switch (type) {
    case HapticType::Selection: return "Selection";
    case HapticType::ImpactLight: return "ImpactLight";
    case HapticType::ImpactMedium: return "ImpactMedium";
    case HapticType::ImpactHeavy: return "ImpactHeavy";
    case HapticType::Success: return "Success";
    case HapticType::Warning: return "Warning";
    case HapticType::Failure: return "Failure";
  }
  return "Unknown";
}

}  // namespace Calmorren::HapticFeedback

#pragma once

#include <cstdint>
#include <string>

namespace Calmorren::Popups {

// The counters a popup's conditions are matched against.
struct TriggerCondition {
  std::int32_t AppStart = 0;
  std::int32_t GameStart = 0;

  bool operator==(const TriggerCondition&) const = default;
  [[nodiscard]] std::string ToString() const {
    return "AppStart: " + std::to_string(AppStart) + ", GameStart: " + std::to_string(GameStart);
  }
};

}  // namespace Calmorren::Popups

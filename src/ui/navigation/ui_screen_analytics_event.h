#pragma once

#include <optional>
#include <string>

#include "analytics/api/analytics_value.h"

namespace CalMorren::UI {

// What a screen reports when the navigation stack shows it.
struct UIScreenAnalyticsEvent {
  std::string Name;
  std::optional<std::string> GameType;
  std::optional<std::string> ScreenName;
  std::optional<std::string> ArgumentType;
  std::optional<std::string> ArgumentValue;
  std::optional<std::string> Subgame;
  std::optional<Calmorren::Analytics::AnalyticsMap> Payload;
};

}  // namespace CalMorren::UI

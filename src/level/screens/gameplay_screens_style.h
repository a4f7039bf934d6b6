#pragma once

#include <optional>
#include <string_view>

#include "engine/runtime/math.h"

namespace level::screens {

// The in-level screens' look, read from one style asset.
struct GameplayScreensStyle {
  engine::Color levelTop, levelBottom, surface, surfaceText, onDarkText, barColor, primary, primaryEdge, secondary,
      secondaryEdge, destructive, destructiveEdge, disabled, coin, coinRim, life, highlight;
  float cornerRadius, margin, gap, topBarHeight, bottomBarHeight, powerUpButtonSize, badgeSize, iconButtonSize,
      headingSize, buttonTextSize, bodySize, smallSize, openSeconds, popupSeconds, pressedScale, pressSeconds;

  // Null, with the reason logged, when the asset is missing or malformed.
  static std::optional<GameplayScreensStyle> Load();
};

inline constexpr std::string_view kGameplayScreensStyle = "Level/GameplayScreensStyle";

}  // namespace level::screens

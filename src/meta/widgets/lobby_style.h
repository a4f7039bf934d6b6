#pragma once

#include <optional>
#include <string_view>

#include "engine/runtime/math.h"

namespace meta::widgets {

// The lobby's look (colours, spacing, type sizes, timings) from one style
// asset, shared by its screens and widgets.
struct LobbyStyle {
  engine::Color lobbyTop, lobbyBottom, surface, surfaceText, onDarkText, pill, primary, primaryEdge, secondary,
      secondaryEdge, disabled, coin, coinRim, life, lifeRim, chest, chestRim, progress, track, comingSoon;
  float cornerRadius, margin, gap, inner, pillHeight, bottomBarHeight, titleSize, headingSize, buttonTextSize, bodySize,
      smallSize, openSeconds, popupSeconds, pressedScale, pressSeconds;

  // Null, with the reason logged, when the asset is missing or malformed.
  static std::optional<LobbyStyle> Load();
};

inline constexpr std::string_view kLobbyStyle = "Lobby/LobbyStyle";

}  // namespace meta::widgets

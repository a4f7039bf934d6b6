#pragma once

#include <string_view>

namespace app {

inline constexpr std::string_view kIntroScreenPrefab = "App/IntroScreen";
inline constexpr std::string_view kTransitionScreenPrefab = "App/TransitionScreen";

// Registers the intro and transition screens under the keys above, drawn
// from the "App/AppScreensStyle" asset.
void RegisterAppScreenPrefabs();

}  // namespace app

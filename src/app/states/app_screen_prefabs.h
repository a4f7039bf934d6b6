#pragma once

#include <string_view>

namespace app {

inline constexpr std::string_view kIntroScreenPrefab = "App/IntroScreen";
inline constexpr std::string_view kTransitionScreenPrefab = "App/TransitionScreen";
inline constexpr std::string_view kVersionUpdateScreenPrefab = "App/VersionUpdateScreen";

// Registers the app's screens under the keys above, drawn from the
// "App/AppScreensStyle" asset; the update popup wears the lobby's look.
void RegisterAppScreenPrefabs();

}  // namespace app

#pragma once

#include <optional>
#include <string>

#include "engine/runtime/player_loop.h"

namespace app {

// The scenes in build order: the first scene with the start-up and the
// application scope, the intro, the level scene at 2, the reset scene at 3
// and the lobby's "MetaScene".
inline constexpr const char* kStartUpScene = "StartUp";
inline constexpr const char* kIntroScene = "IntroScene";
inline constexpr const char* kGamePlayScene = "GamePlayScene";
inline constexpr const char* kResetScene = "ResetScene";
inline constexpr const char* kMetaScene = "MetaScene";

struct LaunchSettings {
  // The game server, configuration and analytics address; none plays
  // offline.
  std::optional<std::string> serverUrl;
};

class ProjectLifetimeScope;

// The game camera and the application scope built on it, with the built-in
// levels made addressable: what the first scene holds.
ProjectLifetimeScope& CreateApplicationScope(const LaunchSettings& settings);

// Registers the scenes with the loop's scene manager and loads the first.
void StartGame(engine::PlayerLoop& loop, LaunchSettings settings);

}  // namespace app

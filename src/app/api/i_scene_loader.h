#pragma once

#include <string>

#include "engine/async/task.h"

namespace app {

// Single mode replaces every loaded scene (objects kept across loads stay).
enum class LoadSceneMode { Single = 0 };

class ISceneLoader {
 public:
  virtual ~ISceneLoader() = default;
  // Completes once the scene is active; faults when it cannot be loaded.
  virtual engine::Task<> LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) = 0;
};

inline constexpr const char* kMetaSceneName = "MetaScene";
inline constexpr const char* kGamePlaySceneName = "GamePlayScene";

}  // namespace app

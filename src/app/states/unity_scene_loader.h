#pragma once

#include "app/api/i_scene_loader.h"

namespace app {

// Loads scenes through the running loop's scene manager.
class UnitySceneLoader final : public ISceneLoader {
 public:
  engine::Task<> LoadSceneAsync(const std::string& sceneName, LoadSceneMode mode) override;
};

}  // namespace app

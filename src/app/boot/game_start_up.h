#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/runtime/component.h"

namespace app {

// In the first scene: loads the intro scene, holding its activation until
// the load is nearly done and one more frame has passed.
class GameStartUp final : public engine::ComponentBase<GameStartUp> {
 public:
  static constexpr float kActivationProgress = 0.89f;

  explicit GameStartUp(std::string introSceneName = {}) : introSceneName(std::move(introSceneName)) {}

  std::string introSceneName;

 protected:
  void Start() override { LoadSceneAsync().Forget(); }

 private:
  engine::Task<> LoadSceneAsync();
};

}  // namespace app

#pragma once

#include <memory>

#include "engine/async/task.h"
#include "foundation/i_log.h"

namespace app {

// Switches the engine's scene by its build index.
class ISceneChanger {
 public:
  virtual ~ISceneChanger() = default;
  virtual engine::Task<> ChangeScene(int sceneIndex) = 0;
  // Whether `sceneIndex` is the active scene's.
  [[nodiscard]] virtual bool CanChangeScene(int sceneIndex) const = 0;
  // The reset scene, then the level scene again.
  virtual engine::Task<> ReloadGameScene() = 0;
};

class SceneChanger final : public ISceneChanger {
 public:
  static constexpr int ResetSceneIndex = 3;
  static constexpr int GameSceneIndex = 2;

  explicit SceneChanger(std::shared_ptr<foundation::ILog> log);

  engine::Task<> ChangeScene(int sceneIndex) override;
  [[nodiscard]] bool CanChangeScene(int sceneIndex) const override;
  engine::Task<> ReloadGameScene() override;

 private:
  std::shared_ptr<foundation::ILog> log_;
};

}  // namespace app

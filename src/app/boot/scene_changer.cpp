/*
 * Loads scenes by build index as coroutines that finish once the engine reports the load done,
 * logging the result. A reload is two such loads in a row, each awaited before the next.
 */
#include "app/boot/scene_changer.h"

#include <string>

#include <fmt/format.h>

#include "engine/async/awaitables.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"

namespace app {

SceneChanger::SceneChanger(std::shared_ptr<foundation::ILog> log) : log_(std::move(log)) {
  log_->Info("SceneChanger created");
}

engine::Task<> SceneChanger::ChangeScene(int sceneIndex) {
  auto operation = engine::PlayerLoop::Current().Service<engine::SceneManager>().LoadSceneAsync(sceneIndex);
  // A load that can't start is only logged: the task still completes normally, so the awaiting
  // caller sees no error.
  if (!operation) {
    log_->Error(fmt::format("Failed to load scene {0}", sceneIndex));
    co_return;
  }
  operation->allowSceneActivation = true;
  // The lambda holds its own copy of the operation, keeping it usable for as long as it is polled.
  co_await engine::WaitUntil([operation] { return operation->isDone(); });
  log_->Info(fmt::format("Scene changed to {0}", sceneIndex));
}

bool SceneChanger::CanChangeScene(int sceneIndex) const {
  return sceneIndex == engine::PlayerLoop::Current().Service<engine::SceneManager>().GetActiveScene().buildIndex();
}

engine::Task<> SceneChanger::ReloadGameScene() {
  co_await ChangeScene(ResetSceneIndex);
  co_await ChangeScene(GameSceneIndex);
}

}  // namespace app

/*
 * Starts a scene load by name and completes when the engine reports it done, throwing if no load
 * could be started.
 */
#include "app/states/unity_scene_loader.h"

#include <stdexcept>

#include "engine/async/awaitables.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"

namespace app {

engine::Task<> UnitySceneLoader::LoadSceneAsync(const std::string& sceneName, LoadSceneMode /*mode*/) {
  // The engine's loads are all single mode.
  auto operation = engine::PlayerLoop::Current().Service<engine::SceneManager>().LoadSceneAsync(sceneName);
  if (!operation) throw std::runtime_error("Scene '" + sceneName + "' couldn't be loaded: it is not registered.");
  // The lambda keeps its own copy of the operation handle for as long as the wait polls it.
  co_await engine::WaitUntil([operation] { return operation->isDone(); });
}

}  // namespace app

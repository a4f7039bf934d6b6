/*
 * Loads the named scene from a coroutine that checks the progress once a frame; if no load can be
 * started, it logs the name and ends.
 */
#include "app/boot/game_start_up.h"

#include "engine/async/awaitables.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "engine/runtime/scene_manager.h"

namespace app {

engine::Task<> GameStartUp::LoadSceneAsync() {
  auto operation = engine::PlayerLoop::Current().Service<engine::SceneManager>().LoadSceneAsync(introSceneName);
  if (!operation) {
    engine::Log::Error("Failed to load " + introSceneName);
    co_return;
  }
  // Has to be off before the first wait, or the scene could activate while its progress is still
  // being checked.
  operation->allowSceneActivation = false;
  while (operation->progress() < kActivationProgress) co_await engine::NextFrame();
  co_await engine::NextFrame();
  operation->allowSceneActivation = true;
}

}  // namespace app

/*
 * Answers through services of the current loop, so both methods throw std::logic_error when there
 * is no loop.
 */
#include "engine/runtime/scene.h"

#include "engine/runtime/scene_manager.h"
#include "engine/runtime/world.h"

namespace engine {

bool Scene::isLoaded() const { return PlayerLoop::Current().Service<SceneManager>().IsLoaded(*this); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  return isLoaded() ? PlayerLoop::Current().Service<World>().RootsOf(handle_) : std::vector<GameObject*>{};
}

}  // namespace engine

#include "engine/runtime/scene.h"

#include "engine/runtime/scene_manager.h"
#include "engine/runtime/world.h"

namespace engine {

bool Scene::isLoaded() const { return SceneManager::Current().IsLoaded(*this); }

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  return isLoaded() ? World::Current().RootsOf(handle_) : std::vector<GameObject*>{};
}

}  // namespace engine

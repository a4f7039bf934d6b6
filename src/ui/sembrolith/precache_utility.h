#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/runtime/game_object.h"
#include "engine/runtime/scene.h"
#include "engine/runtime/transform.h"
#include "ui/sembrolith/container.h"

namespace CalMorren::Sembrolith::UI::Components {

// Fills containers' child lists from the objects below them ahead of time,
// so a container knows its children without searching at run time.
class PrecacheUtility {
 public:
  // The container's own object's other components and everything below it,
  // down to (and including) the components on a nested container's object;
  // nested containers are precached on their own first. `onPrecached` is
  // called for each container whose lists changed.
  static void Precache(Container& container, const std::function<void(Container&)>& onPrecached = {});

  // Depth first from each root: the first T on a path, not those below it.
  template <class T>
  static std::vector<T*> GetTopmostComponents(bool includeInactive, std::span<engine::GameObject* const> roots) {
    std::vector<T*> found;
    for (engine::GameObject* root : roots) CollectTopmost(*root, includeInactive, found);
    return found;
  }
  template <class T>
  static std::vector<T*> GetTopmostComponentsInScene(const engine::Scene& scene, bool includeInactive) {
    const std::vector<engine::GameObject*> roots = scene.GetRootGameObjects();
    return GetTopmostComponents<T>(includeInactive, roots);
  }

 private:
  template <class T>
  static void CollectTopmost(engine::GameObject& object, bool includeInactive, std::vector<T*>& found) {
    if (!includeInactive && !object.activeInHierarchy()) return;
    if (T* component = object.GetComponent<T>(); component && std::ranges::find(found, component) == found.end()) {
      found.push_back(component);
      return;
    }
    for (engine::Transform* child : object.transform().children())
      CollectTopmost(child->gameObject(), includeInactive, found);
  }
};

}  // namespace CalMorren::Sembrolith::UI::Components

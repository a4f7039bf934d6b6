/*
 * Creates an object from a template below the given parent, picks the wanted component from it,
 * initialises it on request and passes it to the callback. The path form only resolves the
 * template and then hands over to the other form.
 */
#include "ui/sembrolith/loader.h"

#include <string>

#include "engine/assets/resources.h"

namespace CalMorren::Sembrolith::UI::Components {

void DefaultLoader::Load(std::string_view path, engine::Transform* parent, const Finder& find, const Loaded& onLoaded,
                         bool initialize) {
  const auto objectTemplate = engine::Resources::Load<engine::Prefab>(path);
  if (!objectTemplate) throw std::invalid_argument("DefaultLoader: no object template at " + std::string(path));
  Load(*objectTemplate, parent, find, onLoaded, initialize);
}

void DefaultLoader::Load(const engine::Prefab& objectTemplate, engine::Transform* parent, const Finder& find,
                         const Loaded& onLoaded, bool initialize) {
  engine::GameObject* object = objectTemplate.Instantiate(parent);
  // A null object gives a null component, so both cases meet the same check below.
  VisualComponent* component = object != nullptr ? find(*object) : nullptr;
  if (initialize) {
    if (component == nullptr) throw std::invalid_argument("DefaultLoader: the template lacks the component");
    // Runs before the hand-over, so the callback receives an initialised component.
    component->Initialize();
  }
  if (!onLoaded) throw std::invalid_argument("DefaultLoader: no onLoaded callback");
  onLoaded(component);
}

}  // namespace CalMorren::Sembrolith::UI::Components

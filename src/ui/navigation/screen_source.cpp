/*
 * Turns a screen request into a template and then into a live screen, throwing std::runtime_error
 * at each step that yields nothing, so callers get references they need not test.
 */
#include "ui/navigation/screen_source.h"

#include <stdexcept>

namespace CalMorren::UI {

const engine::GameObject& ScreenSource::TemplateFor(const ScreenRequest& request) const {
  IUIScreenPrefabProvider* provider = Provider();
  if (provider == nullptr) throw std::runtime_error("No screen template provider for " + request.type.fullName);
  const engine::GameObject* prefab = provider->GetPrefabFor(request.type);
  if (prefab == nullptr) throw std::runtime_error("No screen template for " + request.type.fullName);
  // The override is asked on the template's own screen component, before an instance exists; a
  // null answer keeps the template already found.
  if (request.prefabOverride) {
    if (UIScreenWithoutIntent* own = request.type.On(*prefab))
      if (const engine::GameObject* variant = request.prefabOverride(*own)) prefab = variant;
  }
  return *prefab;
}

UIScreenWithoutIntent& ScreenSource::Instantiate(const engine::GameObject& prefab, engine::Transform* parent,
                                                 INavigation* navigation, UIScreenWithoutIntent* owner) const {
  IUIScreenFactory* factory = Factory();
  UIScreenWithoutIntent* screen = factory != nullptr ? factory->Create(prefab, parent) : nullptr;
  if (screen == nullptr) throw std::runtime_error("No screen made from template " + prefab.name());
  // Set before the screen is handed back, so it can already reach its navigation when its intent
  // arrives.
  screen->SetCreator(navigation, owner);
  return *screen;
}

}  // namespace CalMorren::UI

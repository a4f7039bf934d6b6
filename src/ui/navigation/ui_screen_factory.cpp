/*
 * Looks up screen templates by type in a pool, instantiates them and registers itself as the
 * current factory on waking.
 */
#include "ui/navigation/ui_screen_factory.h"

#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "ui/navigation/ui_screen.h"

namespace CalMorren::UI {

const engine::GameObject* UIScreenFactory::GetPrefabFor(const ScreenType& type) {
  if (const auto cached = cachedScreenPrefabs_.find(type.id); cached != cachedScreenPrefabs_.end())
    return cached->second.get();
  engine::GameObject* found = nullptr;
  for (const auto& prefab : GetScreenPrefabs()) {
    // Pool order decides between several matches: if a derived screen is listed before its base, a
    // request for the base gets the derived one.
    if (prefab && type.On(*prefab) != nullptr) {
      found = prefab.get();
      break;
    }
  }
  // A miss is stored as null too, so the error below is logged once per type and templates added
  // later are not noticed.
  cachedScreenPrefabs_.emplace(type.id, found);
  if (found == nullptr)
    engine::Log::Error("Can't find screen with name '" + type.ShortName() + "' in navigation pool.");
  return found;
}

UIScreenWithoutIntent* UIScreenFactory::Create(const engine::GameObject& prefab, engine::Transform* parent) {
  const auto* screen = prefab.GetComponent<UIScreenWithoutIntent>();
  if (screen == nullptr) {
    engine::Log::Error("Can't get 'UIScreenWithoutIntent' component from prefab '" + prefab.name() + "'");
    return nullptr;
  }
  return engine::GameObject::Instantiate(*screen, parent);
}

void UIScreenFactory::Awake() { engine::PlayerLoop::Current().Service<UIScreenFactories>().SetInstance(this); }

}  // namespace CalMorren::UI

#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/runtime/component.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"
#include "ui/navigation/screen_type.h"

namespace CalMorren::UI {

class UIScreenWithoutIntent;

class IUIScreenPrefabProvider {
 public:
  virtual ~IUIScreenPrefabProvider() = default;
  // The template for the screen type, or null.
  [[nodiscard]] virtual const engine::GameObject* GetPrefabFor(const ScreenType& type) = 0;
  // The intent plays no part in the lookup.
  template <class TScreen, class TIntent>
  [[nodiscard]] const engine::GameObject* GetPrefabFor(const std::shared_ptr<TIntent>& /*intent*/) {
    return GetPrefabFor(ScreenType::Of<TScreen>());
  }
};

class IUIScreenFactory {
 public:
  virtual ~IUIScreenFactory() = default;
  // The new screen under `parent`, or null.
  virtual UIScreenWithoutIntent* Create(const engine::GameObject& prefab, engine::Transform* parent) = 0;
};

// A shared pool of screen templates.
struct UIScreenFactoryPrefabsContainer {
  std::vector<engine::ObjectRef<engine::GameObject>> ScreenPrefabs;
};

// The default source of screen templates and instances: finds a template by
// screen type in its pool and instantiates it. The stacks and tab bars
// without their own provider use the factory that woke up last.
class UIScreenFactory : public engine::ComponentBase<UIScreenFactory>,
                        public IUIScreenPrefabProvider,
                        public IUIScreenFactory {
 public:
  std::shared_ptr<UIScreenFactoryPrefabsContainer> ScreenPrefabsContainer;
  std::vector<engine::ObjectRef<engine::GameObject>> ScreenPrefabs;

  using IUIScreenPrefabProvider::GetPrefabFor;
  // The first live template of the pool carrying the type; hits and misses
  // are cached for good.
  [[nodiscard]] const engine::GameObject* GetPrefabFor(const ScreenType& type) override;
  UIScreenWithoutIntent* Create(const engine::GameObject& prefab, engine::Transform* parent) override;

  void Awake() override;

 private:
  [[nodiscard]] const std::vector<engine::ObjectRef<engine::GameObject>>& GetScreenPrefabs() const {
    return ScreenPrefabsContainer ? ScreenPrefabsContainer->ScreenPrefabs : ScreenPrefabs;
  }

  std::unordered_map<std::type_index, engine::ObjectRef<engine::GameObject>> cachedScreenPrefabs_;
};

// The loop's record of the factory that woke up last.
class UIScreenFactories {
 public:
  explicit UIScreenFactories(engine::PlayerLoop& /*loop*/) {}
  [[nodiscard]] UIScreenFactory* Instance() const { return instance_.get(); }
  void SetInstance(UIScreenFactory* factory) { instance_ = factory; }

 private:
  engine::ObjectRef<UIScreenFactory> instance_;
};

}  // namespace CalMorren::UI

#pragma once

#include "engine/runtime/player_loop.h"
#include "ui/navigation/i_navigation.h"
#include "ui/navigation/ui_screen_factory.h"

namespace CalMorren::UI {

// The template provider and factory a stack or tab bar uses: its own when
// set, else the factory that woke up last.
struct ScreenSource {
  IUIScreenPrefabProvider* screenPrefabProvider = nullptr;
  IUIScreenFactory* screenFactory = nullptr;

  [[nodiscard]] IUIScreenPrefabProvider* Provider() const {
    return screenPrefabProvider != nullptr ? screenPrefabProvider : LastFactory();
  }
  [[nodiscard]] IUIScreenFactory* Factory() const { return screenFactory != nullptr ? screenFactory : LastFactory(); }

  // The template for the request (with the template's own variant for the
  // intent). Throws std::runtime_error when there is none.
  [[nodiscard]] const engine::GameObject& TemplateFor(const ScreenRequest& request) const;
  // A new screen from the template under `parent`, created by `navigation`
  // and `owner`. Throws std::runtime_error when the factory makes none.
  UIScreenWithoutIntent& Instantiate(const engine::GameObject& prefab, engine::Transform* parent,
                                     INavigation* navigation, UIScreenWithoutIntent* owner) const;

 private:
  static UIScreenFactory* LastFactory() {
    return engine::PlayerLoop::Current().Service<UIScreenFactories>().Instance();
  }
};

}  // namespace CalMorren::UI

#pragma once

#include <memory>

#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/component.h"

namespace app {

// The level scene's scope, a child of the application scope for as long as
// the scene is loaded: the level's flow, its screens, and the installer
// that builds each level's puzzle. Building it pushes the level's layer.
class GameplayLifetimeScope final : public engine::ComponentBase<GameplayLifetimeScope> {
 public:
  GameplayLifetimeScope() = default;
  GameplayLifetimeScope(const GameplayLifetimeScope&) : ComponentBase() {}

  // Registers, once per run, the prefabs of the level's screens.
  static void RegisterScreenPrefabs();
  // What the level scene's scope adds to the application scope.
  static void Configure(engine::di::ContainerBuilder& builder);

  // Null before Awake and when the application scope was missing.
  [[nodiscard]] const std::shared_ptr<engine::di::LifetimeScope>& Container() const { return container_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::shared_ptr<engine::di::LifetimeScope> container_;
};

}  // namespace app

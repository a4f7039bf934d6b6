#pragma once

#include <functional>
#include <memory>

#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/component.h"

namespace app {

class ProjectLifetimeScope;

// The level scene's scope, a child of the application scope for as long as
// the scene is loaded: the level's flow, its screens, and the installer
// that builds each level's puzzle. Building it pushes the level's layer.
class GameplayLifetimeScope final : public engine::ComponentBase<GameplayLifetimeScope> {
 public:
  // Makes the application scope when the level scene runs without one.
  using ApplicationScopePrefab = std::function<ProjectLifetimeScope*()>;

  explicit GameplayLifetimeScope(ApplicationScopePrefab projectLifetimeScopePrefab = {})
      : projectLifetimeScopePrefab_(std::move(projectLifetimeScopePrefab)) {}
  GameplayLifetimeScope(const GameplayLifetimeScope& other)
      : ComponentBase(), projectLifetimeScopePrefab_(other.projectLifetimeScopePrefab_) {}

  // The first loaded application scope, else one made from the prefab;
  // null when there is neither.
  [[nodiscard]] ProjectLifetimeScope* FindParent() const;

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
  ApplicationScopePrefab projectLifetimeScopePrefab_;
  std::shared_ptr<engine::di::LifetimeScope> container_;
};

}  // namespace app

#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/api/game_camera.h"
#include "app/boot/flow_installer.h"
#include "app/configs_holder_scriptable_object.h"
#include "engine/di/container_builder.h"
#include "engine/di/lifetime_scope.h"
#include "engine/runtime/component.h"
#include "ui/helpers/filtered_raycasters.h"

namespace app {

class Host;

// The application scope: a component of the first scene that survives every
// scene load and builds the container once, when it wakes; the gameplay
// scene's scope is its child.
class ProjectLifetimeScope final : public engine::ComponentBase<ProjectLifetimeScope> {
 public:
  // What the first scene sets.
  struct Fields {
    std::shared_ptr<GameCamera> gameCamera;
    // The game camera's raycaster.
    std::shared_ptr<ui::helpers::IFilteredRaycaster> gameCameraRaycaster;
    AppStartScreenHandles appScreenHandles;
    ConfigsHolderScriptableObject configsHolder;
    // The game server, configuration and analytics address; none plays
    // offline.
    std::optional<std::string> serverUrl;
  };

  explicit ProjectLifetimeScope(Fields fields = {}) : fields_(std::move(fields)) {}
  ProjectLifetimeScope(const ProjectLifetimeScope& other) : ComponentBase(other), fields_(other.fields_) {}

  // The first application scope among the loaded scenes, or null.
  static ProjectLifetimeScope* FindLoaded();

  // Every application-wide registration: the SDK host's, then each
  // subsystem's, in order.
  void Configure(engine::di::IContainerBuilder& builder);

  // Null until built, and once destroyed.
  [[nodiscard]] const std::shared_ptr<engine::di::LifetimeScope>& Container() const { return container_; }
  [[nodiscard]] const std::shared_ptr<Host>& SdkHost() const { return host_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Fields fields_;
  std::shared_ptr<Host> host_;
  std::shared_ptr<engine::di::LifetimeScope> container_;
};

}  // namespace app

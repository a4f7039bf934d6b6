#pragma once

#include <memory>

#include "engine/render/camera.h"
#include "engine/runtime/object_ref.h"
#include "flow/api/i_app_state_machine_provider.h"
#include "flow/api/i_camera_provider.h"

namespace flow {

// What the flow kit shares: the machine's provider (set by the app-state
// composer) and a camera provider for views (none in this game). One object,
// handed to whoever needs it; it is not reached through a global.
struct FlowContext {
  std::shared_ptr<IAppStateMachineProvider> AppStateMachineProvider;
  std::shared_ptr<ICameraProvider> CameraProvider;
};

// Gives the one camera it holds for any name.
class DefaultCameraProvider final : public ICameraProvider {
 public:
  explicit DefaultCameraProvider(engine::Camera* camera) : camera_(camera) {}
  [[nodiscard]] engine::Camera* GetCamera(std::string_view /*name*/) override { return camera_.get(); }

 private:
  engine::ObjectRef<engine::Camera> camera_;
};

}  // namespace flow

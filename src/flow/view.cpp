/*
 * Completes a cloned or newly initialised view: the canvas pointer is mapped to the clone's
 * counterpart, and initialisation sets up the logger and then the camera.
 */
#include "flow/view.h"

#include "flow/flow_loggers.h"
#include "foundation/type_name.h"

namespace flow {

std::shared_ptr<Calmorren::Logging::ILogger<View>> GetFlowViewLogger(Calmorren::Logging::ILoggerFactory& factory,
                                                                     std::string_view viewName) {
  return factory.GetLogger<View>({"KVRSDK", FlowConstants::LogTag, viewName});
}

void View::RemapReferences(const engine::CloneMap& map) {
  Screen::RemapReferences(map);
  _canvas = map(_canvas);
}

void View::Initialize() {
  Screen::Initialize();
  // typeid(*this) gives the most derived class here; in View's constructor it would still be View.
  // The logger is set before the early returns, so it exists without a context too.
  _logger = GetFlowViewLogger(Calmorren::Logging::LoggerFactory::Default(), Calmorren::ShortTypeName(typeid(*this)));
  if (!context || !context->CameraProvider) return;
  engine::Camera* camera = context->CameraProvider->GetCamera("");
  if (camera == nullptr || _canvas == nullptr) return;
  if (_canvas->renderMode() == engine::Canvas::RenderMode::ScreenSpaceCamera) {
    _canvas->set_worldCamera(camera);
  } else if (auto* verbose = _logger->Verbose()) {
    verbose->Log(
        "Trying to set camera for view, but canvas is not in ScreenSpaceCamera mode. This is not supported. Ignoring.");
  }
}

}  // namespace flow

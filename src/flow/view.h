#pragma once

#include <memory>

#include "engine/ui/canvas.h"
#include "flow/flow_context.h"
#include "foundation/logger_factory.h"
#include "ui/sembrolith/screen.h"

namespace flow {

// The base of screens that app states show: its canvas gets the flow's
// camera when it is initialised. Its object carries a VisualObjectUpdater,
// which initialises and ticks it.
class View : public CalMorren::Sembrolith::UI::Components::Screen {
 public:
  engine::Canvas* _canvas = nullptr;
  // Set by the screen's template; without one (or without a camera
  // provider) the canvas is left as it is.
  std::shared_ptr<const FlowContext> context;

  void Initialize() override;
  [[nodiscard]] const std::shared_ptr<Calmorren::Logging::ILogger<View>>& Logger() const { return _logger; }

 protected:
  View() = default;
  View(const View& other) : Screen(other), _canvas(other._canvas), context(other.context) {}
  void RemapReferences(const engine::CloneMap& map) override;

 private:
  std::shared_ptr<Calmorren::Logging::ILogger<View>> _logger;
};

// A view's logger: tagged "KVRSDK", "Flow" and the view's name.
std::shared_ptr<Calmorren::Logging::ILogger<View>> GetFlowViewLogger(Calmorren::Logging::ILoggerFactory& factory,
                                                                     std::string_view viewName);

}  // namespace flow

#pragma once

#include <memory>

#include "devtools/debug_service.h"
#include "devtools/debug_tools_view.h"
#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/object_ref.h"

namespace devtools {

// Makes the run's tools window when the application scope starts, gated
// by the debug service exactly like the menu, and removes it with the
// scope.
class DebugToolsContext final : public engine::di::IInitializable, public engine::IDisposable {
 public:
  explicit DebugToolsContext(std::shared_ptr<DebugService> debugService) : debugService_(std::move(debugService)) {}

  void Initialize() override;
  void Dispose() override;
  // Shows or hides the window when there is one.
  void ToggleVisibility();
  [[nodiscard]] DebugToolsView* View() const { return view_.get(); }

 private:
  std::shared_ptr<DebugService> debugService_;
  engine::ObjectRef<DebugToolsView> view_;
};

}  // namespace devtools

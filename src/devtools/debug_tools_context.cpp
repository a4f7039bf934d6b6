#include "devtools/debug_tools_context.h"

#include "engine/runtime/game_object.h"
#include "engine/runtime/player_loop.h"

namespace devtools {

void DebugToolsContext::Initialize() {
  if (view_) return;
  std::weak_ptr<DebugService> gate = debugService_;
  view_ = CreateDebugToolsView(engine::PlayerLoop::Current().Service<DebugMethodRepository>(), [gate] {
    const std::shared_ptr<DebugService> service = gate.lock();
    return service != nullptr && service->IsInitialized();
  });
}

void DebugToolsContext::Dispose() {
  if (view_) engine::Object::Destroy(&view_->gameObject());
  view_ = nullptr;
}

void DebugToolsContext::ToggleVisibility() {
  if (view_) view_->ToggleVisibility();
}

}  // namespace devtools

/*
 * Lists a raycaster with the event system while it is enabled and takes it out on disable, or in
 * the destructor if it is still listed.
 */
#include "engine/ui/base_raycaster.h"

#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"

namespace engine {

BaseRaycaster::~BaseRaycaster() {
  if (!registered_) return;
  // During shutdown the loop or the service may be gone already.
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* events = loop->TryService<EventSystem>()) events->Unregister(*this);
}

void BaseRaycaster::OnEnable() {
  PlayerLoop::Current().Service<EventSystem>().Register(*this);
  registered_ = true;
}

void BaseRaycaster::OnDisable() {
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* events = loop->TryService<EventSystem>()) events->Unregister(*this);
  registered_ = false;
}

int BaseRaycaster::PassOf(const Camera* camera) { return PlayerLoop::Current().Service<RenderSystem>().PassOf(camera); }

}  // namespace engine

#include "engine/ui/base_raycaster.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/ui/event_system.h"

namespace engine {

BaseRaycaster::~BaseRaycaster() {
  if (!registered_) return;
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* events = loop->TryService<EventSystem>()) events->Unregister(*this);
}

void BaseRaycaster::OnEnable() {
  EventSystem::Get().Register(*this);
  registered_ = true;
}

void BaseRaycaster::OnDisable() {
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* events = loop->TryService<EventSystem>()) events->Unregister(*this);
  registered_ = false;
}

int BaseRaycaster::PassOf(const Camera* camera) {
  std::vector<std::pair<float, std::size_t>> active;
  const auto& cameras = RenderSystem::Get().cameras();
  for (std::size_t i = 0; i < cameras.size(); ++i)
    if (cameras[i]->isActiveAndEnabled()) active.emplace_back(cameras[i]->depth(), i);
  std::sort(active.begin(), active.end());
  for (std::size_t pass = 0; pass < active.size(); ++pass)
    if (cameras[active[pass].second] == camera) return static_cast<int>(pass);
  return static_cast<int>(active.size());
}

}  // namespace engine

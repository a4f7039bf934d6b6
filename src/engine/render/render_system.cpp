#include "engine/render/render_system.h"

#include <algorithm>
#include <exception>

#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/sorting_group.h"
#include "engine/render/sorting_layer.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/log.h"
#include "engine/runtime/transform.h"

namespace engine {
namespace {

// The outermost enabled sorting group above (or on) the renderer's object.
const SortingGroup* OutermostGroup(const Renderer& renderer) {
  const SortingGroup* found = nullptr;
  for (const Transform* node = &renderer.transform(); node != nullptr; node = node->parent())
    if (const auto* group = node->gameObject().GetComponent<SortingGroup>(); group && group->isActiveAndEnabled())
      found = group;
  return found;
}

SortingLevel GroupLevel(const SortingGroup& group, const Camera* camera) {
  return {SortingLayer::GetLayerValueFromName(group.sortingLayerName()), group.sortingOrder(),
          camera ? camera->WorldToCameraPoint(group.transform().position()).z : 0.0f};
}

template <class T>
void Erase(std::vector<T*>& items, const T* item) {
  std::erase(items, item);
}

}  // namespace

RenderSystem::RenderSystem(PlayerLoop& loop) : loop_(loop) {
  render_handler_ = loop_.Add(LoopPhase::Render, [this] {
    if (backend_ == nullptr) return;
    BuildFrame();
    backend_->DrawFrame(draw_list_, clear_color());
  });
}

RenderSystem::~RenderSystem() { loop_.Remove(render_handler_); }

void RenderSystem::Register(Renderer& renderer) {
  if (std::find(renderers_.begin(), renderers_.end(), &renderer) == renderers_.end()) renderers_.push_back(&renderer);
}
void RenderSystem::Unregister(Renderer& renderer) { Erase(renderers_, &renderer); }
void RenderSystem::Register(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), &camera) == cameras_.end()) cameras_.push_back(&camera);
}
void RenderSystem::Unregister(Camera& camera) { Erase(cameras_, &camera); }

Camera* RenderSystem::main_camera() const {
  Camera* best = nullptr;
  for (Camera* camera : cameras_)
    if (camera->isActiveAndEnabled() && (best == nullptr || camera->depth() < best->depth())) best = camera;
  return best;
}

Color RenderSystem::clear_color() const {
  const Camera* camera = main_camera();
  return camera ? camera->backgroundColor() : Color::Black();
}

const DrawList& RenderSystem::BuildFrame() {
  draw_list_.Clear();
  // By depth; equal depths keep the order the cameras were enabled in.
  std::vector<std::pair<float, std::size_t>> cameras;
  for (std::size_t i = 0; i < cameras_.size(); ++i)
    if (cameras_[i]->isActiveAndEnabled()) cameras.emplace_back(cameras_[i]->depth(), i);
  std::sort(cameras.begin(), cameras.end());
  int pass = 0;
  for (const auto& [depth, index] : cameras) DrawPass(pass++, cameras_[index]);
  DrawPass(pass, nullptr);
  return draw_list_;
}

void RenderSystem::DrawPass(int pass, const Camera* camera) {
  RenderContext context{draw_list_, camera, screen_size_, {}, camera ? camera->worldToScreenMatrix() : Matrix4x4::Identity()};
  const RenderSpace space = camera ? RenderSpace::World : RenderSpace::ScreenOverlay;
  // Index loop: a renderer may enable or disable others while drawing.
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    const Renderer& renderer = *renderers_[i];
    if (!renderer.isActiveAndEnabled() || renderer.renderSpace() != space) continue;
    if (camera != nullptr && !renderer.IsVisibleTo(*camera)) continue;
    const SortingLevel own = renderer.SortingLevelFor(camera);
    if (const SortingGroup* group = OutermostGroup(renderer))
      context.key = {pass, GroupLevel(*group, camera), own};
    else
      context.key = {pass, own, {}};
    try {
      renderer.Render(context);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

}  // namespace engine

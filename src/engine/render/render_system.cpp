#include "engine/render/render_system.h"

#include <algorithm>
#include <exception>

#include "engine/render/camera.h"
#include "engine/render/render_backend.h"
#include "engine/render/renderer.h"
#include "engine/render/sort_key.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

// Room for the small pictures (buttons, icons, discs) of screens a player
// goes back and forth between while none of them is open, and for the
// loading picture's drop (0.4 MB, painted again at every level opening
// otherwise); a popup's large panels are painted again (measured: keeping
// them raises the peak memory of a session more than painting them costs).
constexpr std::size_t kUnusedPaintedBytes = 2u << 20;

template <class T>
void Erase(std::vector<T*>& items, const T* item) {
  std::erase(items, item);
}

}  // namespace

RenderSystem::RenderSystem(PlayerLoop& loop) : loop_(loop), painted_sprites_(kUnusedPaintedBytes) {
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

const std::vector<Camera*>& RenderSystem::CamerasInDrawingOrder() const {
  by_depth_.clear();
  for (std::size_t i = 0; i < cameras_.size(); ++i)
    if (cameras_[i]->isActiveAndEnabled()) by_depth_.emplace_back(cameras_[i]->depth(), i);
  std::sort(by_depth_.begin(), by_depth_.end());
  drawing_order_.clear();
  for (const auto& [depth, index] : by_depth_) drawing_order_.push_back(cameras_[index]);
  return drawing_order_;
}

int RenderSystem::PassOf(const Camera* camera) const {
  const auto& order = CamerasInDrawingOrder();
  const auto found = camera ? std::find(order.begin(), order.end(), camera) : order.end();
  return static_cast<int>(found - order.begin());
}

const DrawList& RenderSystem::BuildFrame() {
  draw_list_.Clear();
  int pass = 0;
  for (const Camera* camera : CamerasInDrawingOrder()) DrawPass(pass++, camera);
  DrawPass(pass, nullptr);
  return draw_list_;
}

void RenderSystem::DrawPass(int pass, const Camera* camera) {
  RenderContext context{
      draw_list_, camera, screen_size_, {}, camera ? camera->worldToScreenMatrix() : Matrix4x4::Identity()};
  const RenderSpace space = camera ? RenderSpace::World : RenderSpace::ScreenOverlay;
  // Index loop: a renderer may enable or disable others while drawing.
  for (std::size_t i = 0; i < renderers_.size(); ++i) {
    const Renderer& renderer = *renderers_[i];
    if (!renderer.isActiveAndEnabled() || renderer.renderSpace() != space) continue;
    if (camera != nullptr && !renderer.IsVisibleTo(*camera)) continue;
    context.key = renderer.DrawingKeyFor(camera, pass);
    try {
      renderer.Render(context);
    } catch (const std::exception& error) {
      Log::Exception(error);
    }
  }
}

}  // namespace engine

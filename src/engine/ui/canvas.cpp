/*
 * Sizes, places and draws UI trees. CanvasSystem holds the enabled canvases and, ahead of drawing,
 * has each active root run UpdateRoot, which fits a screen-space RectTransform to the screen and
 * rebuilds the layout if the world's layout version moved. Render then draws a list of graphics
 * with their alpha and rect, collected from the hierarchy and kept until the world's draw version
 * changes. Mode, camera and scale are read from the outermost enabled canvas, so nested canvases
 * follow their root.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/render_system.h"
#include "engine/runtime/game_object.h"
#include "engine/runtime/world.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

Canvas* EnabledCanvasOn(const Transform& t) {
  Canvas* c = t.gameObject().GetComponent<Canvas>();
  return c && c->enabled() ? c : nullptr;
}

// A child's rect from its parent's, on the way down (empty without a
// RectTransform), without walking up to the root again for every node.
Rect RectIn(const Transform& child, const Rect& parent) {
  const auto* rect = ComponentCast<RectTransform>(&child);
  return rect ? rect->layout().Place(parent).rect : Rect{};
}

void CollectGraphics(const Transform& node, const Transform& canvas_node, float alpha, const Rect& rect,
                     std::vector<Canvas::DrawnGraphic>& out) {
  // The starting canvas is exempt: an overriding nested canvas collects from its own node and
  // would otherwise stop there with an empty list.
  if (&node != &canvas_node) {
    if (const Canvas* nested = EnabledCanvasOn(node); nested && nested->overrideSorting()) return;
  }
  // Groups are applied before the graphics of the same node, whatever the component order. alpha
  // is this call's own copy, so siblings are unaffected: 0.5 from above and a group of 0.5 give
  // 0.25 here and below, or 0.5 if the group ignores its parents.
  node.gameObject().ForEachComponent<const CanvasGroup>([&](const CanvasGroup& group) {
    if (group.enabled()) alpha = group.ignoreParentGroups() ? group.alpha() : alpha * group.alpha();
  });
  node.gameObject().ForEachComponent<const Graphic>([&](const Graphic& graphic) {
    if (graphic.enabled()) out.push_back({&graphic, alpha, rect});
  });
  for (const Transform* child : node.children())
    if (child->gameObject().activeSelf()) CollectGraphics(*child, canvas_node, alpha, RectIn(*child, rect), out);
}

}  // namespace

// The copy starts unregistered, with no cached list or layout version; its own OnEnable enters it
// in the system.
Canvas::Canvas(const Canvas& other)
    : ComponentBase(other),
      mode_(other.mode_),
      camera_(other.camera_),
      plane_distance_(other.plane_distance_),
      override_sorting_(other.override_sorting_),
      scale_factor_(other.scale_factor_) {}

Canvas::~Canvas() {
  // OnDisable clears the flag, so only a canvas destroyed while still registered goes on to remove
  // its pointer from the system.
  if (!registered_) return;
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* system = loop->TryService<CanvasSystem>()) system->Unregister(*this);
}

void Canvas::OnEnable() {
  Renderer::OnEnable();
  PlayerLoop::Current().Service<CanvasSystem>().Register(*this);
  registered_ = true;
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  if (PlayerLoop* loop = PlayerLoop::TryCurrent())
    if (auto* system = loop->TryService<CanvasSystem>()) system->Unregister(*this);
  registered_ = false;
}

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
    if (EnabledCanvasOn(*t)) return false;
  return true;
}

// The walk goes on to the top and the last hit wins, so this is the outermost enabled canvas;
// disabled ones do not count.
const Canvas& Canvas::rootCanvas() const {
  const Canvas* root = this;
  for (const Transform* t = transform().parent(); t != nullptr; t = t->parent())
    if (const Canvas* c = EnabledCanvasOn(*t)) root = c;
  return *root;
}

Canvas& Canvas::rootCanvas() { return const_cast<Canvas&>(static_cast<const Canvas&>(*this).rootCanvas()); }

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  // A CanvasScaler is ignored in world space.
  if (root.mode_ == RenderMode::WorldSpace) return root.scale_factor_;
  if (const auto* scaler = root.GetComponent<CanvasScaler>(); scaler && scaler->enabled())
    return scaler->ScaleFactorFor(PlayerLoop::Current().Service<RenderSystem>().screen_size());
  return root.scale_factor_;
}

// A screen-space camera canvas without a camera also gives null, which is why placement and render
// space treat it as an overlay.
const Camera* Canvas::eventCamera() const {
  const Canvas& root = rootCanvas();
  switch (root.mode_) {
    case RenderMode::ScreenSpaceOverlay: return nullptr;
    case RenderMode::ScreenSpaceCamera: return root.camera_.get();
    case RenderMode::WorldSpace: return root.camera_ ? root.camera_.get() : Camera::main();
  }
  return nullptr;
}

bool Canvas::isWorldSpace() const { return rootCanvas().mode_ == RenderMode::WorldSpace; }

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>(&transform()); }

std::vector<Canvas::DrawnGraphic> Canvas::DrawnGraphics() const {
  std::vector<DrawnGraphic> out;
  CollectDrawnGraphics(out);
  return out;
}

void Canvas::CollectDrawnGraphics(std::vector<DrawnGraphic>& out) const {
  out.clear();
  if (!DrawsItself() || !gameObject().activeSelf()) return;
  const Transform* parent = transform().parent();
  const RectTransform* rt = rectTransform();
  // AlphaAt starts at the parent because CollectGraphics applies the canvas node's own groups;
  // starting at the canvas would fade by them twice.
  CollectGraphics(transform(), transform(), parent ? CanvasGroup::AlphaAt(*parent) : 1.0f, rt ? rt->rect() : Rect{},
                  out);
}

void Canvas::UpdateRoot() {
  RectTransform* rt = rectTransform();
  if (rt == nullptr || !isRootCanvas()) return;
  if (mode_ == RenderMode::WorldSpace) {
    RebuildLayoutIfChanged(*rt);
    return;
  }
  const Vector2 screen = PlayerLoop::Current().Service<RenderSystem>().screen_size();
  const float scale = scaleFactor();
  const Vector2 size = screen / scale;
  if (rt->anchorMin() != Vector2{} || rt->anchorMax() != Vector2{}) {
    rt->set_anchorMin({});
    rt->set_anchorMax({});
  }
  if (rt->pivot() != Vector2{0.5f, 0.5f}) rt->set_pivot({0.5f, 0.5f});
  if (rt->sizeDelta() != size) rt->set_sizeDelta(size);
  if (const Camera* camera = eventCamera()) {
    const Transform& view = camera->transform();
    // An orthographic view is twice orthographicSize high. With size 5, a screen 1080 pixels high
    // and scale 2, the canvas is 540 units high and is scaled by 2 * 10 / 1080, so it spans 10
    // world units, the full view.
    const float world_per_pixel = screen.y > 0 ? 2 * camera->orthographicSize() / screen.y : 1.0f;
    rt->set_rotation(view.rotation());
    rt->set_position(view.position() + view.rotation() * Vector3{0, 0, plane_distance_});
    rt->set_localScale({scale * world_per_pixel, scale * world_per_pixel, scale * world_per_pixel});
  } else {
    rt->set_rotation(Quaternion::Identity());
    // The pivot was centred above, so the middle of the screen is the position that covers it.
    rt->set_position({screen.x / 2, screen.y / 2, 0});
    rt->set_localScale({scale, scale, 1});
  }
  RebuildLayoutIfChanged(*rt);
}

void Canvas::RebuildLayoutIfChanged(RectTransform& rt) {
  const World* objects = world();
  if (objects == nullptr || laid_out_at_ == objects->layoutVersion()) return;
  rt.ForceUpdateRectTransforms();
  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  // What the rebuild itself changed is laid out.
  laid_out_at_ = objects->layoutVersion();
}

Bounds Canvas::localBounds() const {
  const RectTransform* rt = rectTransform();
  if (rt == nullptr) return {};
  const Rect r = rt->rect();
  return Bounds{Vector3{r.center()}, Vector3{r.width / 2, r.height / 2, 0}};
}

RenderSpace Canvas::renderSpace() const {
  return isWorldSpace() || eventCamera() ? RenderSpace::World : RenderSpace::ScreenOverlay;
}

// An overlay has a null event camera, which equals no camera's address, so no camera sees it.
bool Canvas::IsVisibleTo(const Camera& camera) const { return isWorldSpace() || eventCamera() == &camera; }

SortingLevel Canvas::SortingLevelFor(const Camera* camera) const {
  const Canvas& root = rootCanvas();
  // Overriding changes only layer and order; depth is measured at the root either way, and is 0
  // without a camera.
  const Canvas& sorting = override_sorting_ ? *this : root;
  return {sorting.sortingLayerValue(), sorting.sortingOrder(),
          camera ? camera->WorldToCameraPoint(root.transform().position()).z : 0.0f};
}

void Canvas::Render(RenderContext& context) const {
  // Collected again only in a frame after something the list reads changed;
  // a graphic's world matrix is its transform's, kept until it moves.
  const World* objects = world();
  // Without a world there is no version to compare, so the list is collected on every call.
  const std::optional<std::uint64_t> version =
      objects ? std::optional<std::uint64_t>(objects->drawVersion()) : std::nullopt;
  if (!version || collected_at_ != version) {
    CollectDrawnGraphics(drawn_);
    collected_at_ = version;
  }
  const float scale = scaleFactor();
  for (const DrawnGraphic& drawn : drawn_)
    drawn.graphic->Draw(context, {drawn.alpha, drawn.graphic->transform().localToWorldMatrix(), drawn.rect, scale});
}

CanvasSystem::CanvasSystem(PlayerLoop& loop)
    : loop_(loop),
      handler_(loop.Add(
          LoopPhase::Render, [this] { UpdateCanvases(); }, -100)) {}

CanvasSystem::~CanvasSystem() { loop_.Remove(handler_); }

void CanvasSystem::Register(Canvas& canvas) {
  // Registering twice keeps one entry.
  if (std::find(canvases_.begin(), canvases_.end(), &canvas) == canvases_.end()) canvases_.push_back(&canvas);
}

void CanvasSystem::Unregister(Canvas& canvas) { std::erase(canvases_, &canvas); }

void CanvasSystem::UpdateCanvases() {
  // Index loop: a layout rebuild may enable or disable canvases.
  for (std::size_t i = 0; i < canvases_.size(); ++i)
    if (canvases_[i]->isActiveAndEnabled() && canvases_[i]->isRootCanvas()) canvases_[i]->UpdateRoot();
}

}  // namespace engine

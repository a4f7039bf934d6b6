#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/runtime/object_ref.h"
#include "engine/runtime/player_loop.h"

namespace engine {

class Graphic;
class RectTransform;

// The root of a UI tree: draws the graphics below it in hierarchy order
// (later siblings on top). A screen-space root canvas sizes its
// RectTransform to the screen divided by its scale factor and places itself
// either over the screen (overlay) or in front of its camera at the plane
// distance (screen-space camera; overlay while it has no camera). A
// world-space canvas stays where its transform puts it and is drawn by every
// camera (world text and labels on objects); pointer raycasts see it
// through its world camera, else the main camera. A nested canvas draws
// with its root unless it overrides sorting.
class Canvas : public ComponentBase<Canvas, Renderer> {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

  Canvas() = default;
  Canvas(const Canvas& other);
  ~Canvas() override;

  [[nodiscard]] RenderMode renderMode() const { return mode_; }
  void set_renderMode(RenderMode mode) { mode_ = mode; }
  [[nodiscard]] Camera* worldCamera() const { return camera_.get(); }
  void set_worldCamera(Camera* camera) { camera_ = camera; }
  [[nodiscard]] float planeDistance() const { return plane_distance_; }
  void set_planeDistance(float distance) { plane_distance_ = distance; }
  [[nodiscard]] bool overrideSorting() const { return override_sorting_; }
  void set_overrideSorting(bool value) { SetDrawInput(override_sorting_, value); }
  // Screen pixels per canvas unit: from a CanvasScaler on this object when
  // there is one, else the value set here. Nested canvases use the root's.
  // On a world-space canvas it is the density text is drawn at.
  [[nodiscard]] float scaleFactor() const;
  void set_scaleFactor(float factor) { scale_factor_ = factor > 0 ? factor : 1; }

  [[nodiscard]] bool isRootCanvas() const;
  [[nodiscard]] Canvas& rootCanvas();
  [[nodiscard]] const Canvas& rootCanvas() const;
  // The camera pointer raycasts see the canvas through; null for an overlay.
  [[nodiscard]] const Camera* eventCamera() const;
  [[nodiscard]] RectTransform* rectTransform() const;
  [[nodiscard]] bool isWorldSpace() const;

  // The graphics this canvas draws, in drawing order, each with its faded
  // alpha and rect (nested override-sorting canvases draw their own).
  struct DrawnGraphic {
    const Graphic* graphic;
    float alpha;
    Rect rect;
  };
  [[nodiscard]] std::vector<DrawnGraphic> DrawnGraphics() const;

  // Sizes and places a root canvas for the current screen; re-places its
  // rects and rebuilds its layouts when something they read changed.
  void UpdateRoot();

  [[nodiscard]] Bounds localBounds() const override;
  [[nodiscard]] RenderSpace renderSpace() const override;
  [[nodiscard]] bool IsVisibleTo(const Camera& camera) const override;
  [[nodiscard]] SortingLevel SortingLevelFor(const Camera* camera) const override;
  void Render(RenderContext& context) const override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  [[nodiscard]] bool DrawsItself() const { return isRootCanvas() || override_sorting_; }
  void CollectDrawnGraphics(std::vector<DrawnGraphic>& out) const;
  void RebuildLayoutIfChanged(RectTransform& rt);

  RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
  ObjectRef<Camera> camera_;
  float plane_distance_ = 100;
  bool override_sorting_ = false;
  float scale_factor_ = 1;
  bool registered_ = false;
  // The world's layout version at the last rebuild.
  std::optional<std::uint64_t> laid_out_at_;
  // The graphics of the last draw and the world's draw version they were
  // collected at.
  mutable std::vector<DrawnGraphic> drawn_;
  mutable std::optional<std::uint64_t> collected_at_;
};

// The loop's enabled canvases. Before drawing (Render phase, order -100)
// and on demand before pointer raycasts, root canvases are sized to the
// screen and their layouts rebuilt if anything they read changed.
class CanvasSystem {
 public:
  explicit CanvasSystem(PlayerLoop& loop);
  ~CanvasSystem();
  CanvasSystem(const CanvasSystem&) = delete;
  CanvasSystem& operator=(const CanvasSystem&) = delete;

  void Register(Canvas& canvas);
  void Unregister(Canvas& canvas);
  [[nodiscard]] const std::vector<Canvas*>& canvases() const { return canvases_; }

  void UpdateCanvases();

 private:
  PlayerLoop& loop_;
  PlayerLoop::HandlerId handler_;
  std::vector<Canvas*> canvases_;
};

}  // namespace engine

#pragma once

#include <utility>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/painted_sprite_cache.h"
#include "engine/runtime/math.h"
#include "engine/runtime/player_loop.h"

namespace engine {

class Camera;
class Renderer;
class RenderBackend;

// The loop's drawing: the enabled cameras and renderers, and the frame's
// draw list. With a backend attached, the Render phase builds the list
// (every camera by camera depth, then the screen overlay) and draws it.
class RenderSystem {
 public:
  explicit RenderSystem(PlayerLoop& loop);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;

  void Register(Renderer& renderer);
  void Unregister(Renderer& renderer);
  void Register(Camera& camera);
  void Unregister(Camera& camera);

  // The screen in pixels (the window's logical size, or the frame buffer's).
  [[nodiscard]] Vector2 screen_size() const { return screen_size_; }
  void set_screen_size(Vector2 size) { screen_size_ = size; }

  // Not owned; null detaches.
  void set_backend(RenderBackend* backend) { backend_ = backend; }
  [[nodiscard]] RenderBackend* backend() const { return backend_; }

  // The enabled camera with the lowest depth, or null.
  [[nodiscard]] Camera* main_camera() const;
  [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }
  // The frame's drawing pass of a camera: the enabled cameras by depth
  // number 0, 1, ...; the screen overlay (null, or a camera that does not
  // draw) comes after them.
  [[nodiscard]] int PassOf(const Camera* camera) const;

  // Rebuilds the frame's draw list from every camera and renderer.
  const DrawList& BuildFrame();
  [[nodiscard]] const DrawList& draw_list() const { return draw_list_; }
  // The colour the frame is cleared to: the main camera's background.
  [[nodiscard]] Color clear_color() const;

  // The pictures screens paint in code, shared between them.
  [[nodiscard]] PaintedSpriteCache& painted_sprites() { return painted_sprites_; }

 private:
  // The enabled cameras in drawing order: by depth, equal depths in the
  // order they were enabled in. Refills buffers kept between frames.
  const std::vector<Camera*>& CamerasInDrawingOrder() const;
  void DrawPass(int pass, const Camera* camera);

  PlayerLoop& loop_;
  PlayerLoop::HandlerId render_handler_;
  std::vector<Renderer*> renderers_;
  std::vector<Camera*> cameras_;
  DrawList draw_list_;
  mutable std::vector<std::pair<float, std::size_t>> by_depth_;
  mutable std::vector<Camera*> drawing_order_;
  Vector2 screen_size_{540, 960};
  RenderBackend* backend_ = nullptr;
  PaintedSpriteCache painted_sprites_;
};

}  // namespace engine

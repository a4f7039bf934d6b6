#pragma once

#include <filesystem>
#include <memory>

#include "engine/render/sdl_render_backend.h"

struct SDL_Surface;

namespace engine {

// Draws with SDL's software renderer into a frame buffer of its own, needing
// no display. The last frame can be read back or saved as a PNG.
class SoftwareRenderBackend : public RenderBackend {
 public:
  // Null when SDL cannot make the frame buffer or renderer.
  static std::unique_ptr<SoftwareRenderBackend> Create(int width, int height);
  ~SoftwareRenderBackend() override;

  void DrawFrame(const DrawList& list, Color clear) override;
  [[nodiscard]] Vector2 size() const override { return drawer_->size(); }

  // The frame's pixel at (x, y) from the bottom left.
  [[nodiscard]] Color32 ReadPixel(int x, int y) const;
  // Returns false (with the reason logged) when the file cannot be written.
  bool SavePng(const std::filesystem::path& path) const;

 private:
  SoftwareRenderBackend(SDL_Surface* surface, SDL_Renderer* renderer);

  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlRenderBackend> drawer_;
};

}  // namespace engine

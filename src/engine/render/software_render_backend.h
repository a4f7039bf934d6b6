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
  // When the frame buffer is drawn: every frame, or only once its pixels are
  // read (rasterising is most of a headless frame's cost, and runs that read
  // no pixels need none of it).
  enum class Rasterize { EveryFrame, OnRead };

  // Null when SDL cannot make the frame buffer or renderer.
  static std::unique_ptr<SoftwareRenderBackend> Create(int width, int height,
                                                       Rasterize rasterize = Rasterize::EveryFrame);
  ~SoftwareRenderBackend() override;

  // On read, the list is kept by reference until the pixels are read: it must
  // stay as it was drawn until then (the render system's list does until the
  // next frame), and so must the textures it names.
  void DrawFrame(const DrawList& list, Color clear) override;
  [[nodiscard]] Vector2 size() const override { return drawer_->size(); }

  // The frame's pixel at (x, y) from the bottom left.
  [[nodiscard]] Color32 ReadPixel(int x, int y) const;
  // Returns false (with the reason logged) when the file cannot be written.
  bool SavePng(const std::filesystem::path& path) const;
  // Frames drawn into the frame buffer so far.
  [[nodiscard]] int rasterized_frames() const { return rasterized_frames_; }

 private:
  struct FreePixels {
    void operator()(void* pixels) const;
  };

  SoftwareRenderBackend(std::unique_ptr<void, FreePixels> pixels, SDL_Surface* surface, SDL_Renderer* renderer,
                        Rasterize rasterize);
  void Draw(const DrawList& list, Color clear) const;
  // Draws the frame kept for a read, if any.
  void RasterizePending() const;

  std::unique_ptr<void, FreePixels> pixels_;  // the surface's
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
  std::unique_ptr<SdlRenderBackend> drawer_;
  Rasterize rasterize_;
  mutable const DrawList* pending_ = nullptr;
  mutable Color pending_clear_;
  mutable int rasterized_frames_ = 0;
};

}  // namespace engine

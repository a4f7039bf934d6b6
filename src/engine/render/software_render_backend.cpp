/*
 * Renders draw lists on the CPU: Create allocates the pixels, wraps them in an SDL surface and
 * software renderer, and an SdlRenderBackend draws through that renderer. DrawFrame either draws
 * at once or only remembers the list. ReadPixel and SavePng first draw a remembered list, so the
 * pending state is mutable and changes under const calls.
 */
#include "engine/render/software_render_backend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "engine/runtime/log.h"

namespace engine {

void SoftwareRenderBackend::FreePixels::operator()(void* pixels) const { std::free(pixels); }

std::unique_ptr<SoftwareRenderBackend> SoftwareRenderBackend::Create(int width, int height, Rasterize rasterize) {
  if (width <= 0 || height <= 0) {
    Log::Error("cannot create a frame buffer of " + std::to_string(width) + "x" + std::to_string(height));
    return nullptr;
  }
  // Zeroed pages the allocator maps fresh take no memory until drawn into:
  // a run that never rasterises never holds the frame buffer (SDL's own
  // surface clears its pixels, touching every page).
  const int pitch = width * 4;
  std::unique_ptr<void, FreePixels> pixels(
      std::calloc(static_cast<std::size_t>(height), static_cast<std::size_t>(pitch)));
  // The surface only borrows the pixels, so they must outlive it.
  SDL_Surface* surface =
      pixels ? SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), width, height, 32, pitch, SDL_PIXELFORMAT_RGBA32)
             : nullptr;
  if (surface == nullptr) {
    Log::Error(std::string("cannot create a frame buffer: ") + (pixels ? SDL_GetError() : "out of memory"));
    return nullptr;
  }
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer == nullptr) {
    Log::Error(std::string("cannot create a software renderer: ") + SDL_GetError());
    // Nothing owns the surface yet, so it is freed by hand; the pixels go with their unique_ptr.
    SDL_FreeSurface(surface);
    return nullptr;
  }
  return std::unique_ptr<SoftwareRenderBackend>(
      new SoftwareRenderBackend(std::move(pixels), surface, renderer, rasterize));
}

SoftwareRenderBackend::SoftwareRenderBackend(std::unique_ptr<void, FreePixels> pixels, SDL_Surface* surface,
                                             SDL_Renderer* renderer, Rasterize rasterize)
    : pixels_(std::move(pixels)),
      surface_(surface),
      renderer_(renderer),
      drawer_(std::make_unique<SdlRenderBackend>(renderer, surface->w, surface->h)),
      rasterize_(rasterize) {}

SoftwareRenderBackend::~SoftwareRenderBackend() {
  drawer_.reset();  // its textures belong to the renderer
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);  // the pixels are freed after it
}

void SoftwareRenderBackend::DrawFrame(const DrawList& list, Color clear) {
  if (rasterize_ == Rasterize::EveryFrame) {
    Draw(list, clear);
    return;
  }
  // A newer frame replaces an unread one: three frames followed by a read rasterise only the
  // third, and the count becomes 1.
  pending_ = &list;
  pending_clear_ = clear;
}

void SoftwareRenderBackend::Draw(const DrawList& list, Color clear) const {
  drawer_->DrawFrame(list, clear);
  // SDL queues render commands; without the flush the surface could be read before they have
  // reached its pixels.
  SDL_RenderFlush(renderer_);
  ++rasterized_frames_;
}

void SoftwareRenderBackend::RasterizePending() const {
  if (pending_ == nullptr) return;
  // Cleared before drawing, so a second read reuses the pixels instead of drawing the list again.
  const DrawList& list = *std::exchange(pending_, nullptr);
  Draw(list, pending_clear_);
}

Color32 SoftwareRenderBackend::ReadPixel(int x, int y) const {
  RasterizePending();
  if (x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return {};
  // The surface stores its top row first: with a height of 100, y = 0 reads row 99.
  const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) +
                    static_cast<std::ptrdiff_t>(surface_->h - 1 - y) * surface_->pitch;
  const std::uint8_t* p = row + static_cast<std::ptrdiff_t>(x) * 4;
  return {p[0], p[1], p[2], p[3]};
}

bool SoftwareRenderBackend::SavePng(const std::filesystem::path& path) const {
  RasterizePending();
  if (IMG_SavePNG(surface_, path.string().c_str()) != 0) {
    Log::Error("cannot save " + path.string() + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine

#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/render_backend.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Texture2D;

// Draws through an SDL renderer (a window's or a software one) with
// SDL_RenderGeometry, batching neighbouring commands that share a texture
// and clip rect. Keeps one SDL texture per Texture2D and uploads it when the
// texture was applied since the last upload (so at most once a frame).
class SdlRenderBackend : public RenderBackend {
 public:
  // The renderer is not owned and must outlive the backend.
  SdlRenderBackend(SDL_Renderer* renderer, int width, int height);
  ~SdlRenderBackend() override;
  SdlRenderBackend(const SdlRenderBackend&) = delete;
  SdlRenderBackend& operator=(const SdlRenderBackend&) = delete;

  void DrawFrame(const DrawList& list, Color clear) override;
  [[nodiscard]] Vector2 size() const override { return {static_cast<float>(width_), static_cast<float>(height_)}; }

 private:
  struct CachedTexture {
    SDL_Texture* texture = nullptr;
    std::uint64_t revision = 0;
    int width = 0;
    int height = 0;
    std::uint64_t last_used = 0;
  };

  SDL_Texture* Sync(const Texture2D& texture);
  void Flush(const DrawCommand& batch);
  void EvictUnused();

  SDL_Renderer* renderer_;
  int width_;
  int height_;
  std::uint64_t frame_ = 0;
  std::unordered_map<std::uint64_t, CachedTexture> textures_;
  std::vector<std::uint8_t> upload_rows_;
  // The batch being gathered: SDL vertices and rebased indices.
  std::vector<SDL_Vertex> batch_vertices_;
  std::vector<int> batch_indices_;
};

}  // namespace engine

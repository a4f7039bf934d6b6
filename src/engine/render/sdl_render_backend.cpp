/*
 * Draws a frame's sorted commands through SDL. DrawFrame gathers neighbouring commands into one
 * vertex and index batch, and Flush hands it to SDL once the texture or clip changes or the list
 * ends. Flush asks Sync for the SDL texture, which is uploaded only when its revision moved. The
 * frame counter stamps each texture used, and the stamps decide what is evicted at the end of the
 * frame.
 */
#include "engine/render/sdl_render_backend.h"

#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/render/texture_2d.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

// A texture not drawn for this many frames gives its SDL texture back.
constexpr std::uint64_t kEvictAfterFrames = 120;

// Rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut to 255.
std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Compared only between neighbours in sorted order, so batching never changes what is drawn on top
// of what.
bool SameBatch(const DrawCommand& a, const DrawCommand& b) { return a.texture == b.texture && a.clip == b.clip; }

}  // namespace

SdlRenderBackend::SdlRenderBackend(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(width), height_(height) {
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderBackend::~SdlRenderBackend() {
  // Needs the SDL renderer still alive, as SDL_DestroyRenderer frees its textures itself.
  for (auto& [id, cached] : textures_) SDL_DestroyTexture(cached.texture);
}

SDL_Texture* SdlRenderBackend::Sync(const Texture2D& texture) {
  if (texture.width() == 0 || texture.height() == 0) return nullptr;
  // Adds an empty entry on first use; its null texture forces the creation below.
  CachedTexture& cached = textures_[texture.id()];
  cached.last_used = frame_;
  if (cached.texture != nullptr && cached.revision == texture.revision()) return cached.texture;
  const auto texels = texture.texels_for_upload();
  if (texels.empty()) return cached.texture;  // uploaded once and not kept
  // SDL textures have a fixed size, so a resized texture needs a new one.
  if (cached.texture == nullptr || cached.width != texture.width() || cached.height != texture.height()) {
    SDL_DestroyTexture(cached.texture);
    cached.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                       texture.height());
    if (cached.texture == nullptr) {
      Log::Error(std::string("cannot create a texture: ") + SDL_GetError());
      // The old SDL texture is already destroyed, so the entry goes too and the next draw tries
      // again. `cached` dangles from here on.
      textures_.erase(texture.id());
      return nullptr;
    }
    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
    cached.width = texture.width();
    cached.height = texture.height();
  }
  SDL_SetTextureScaleMode(cached.texture,
                          texture.filterMode() == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  // SDL keeps the top row first; textures keep the bottom row first.
  const std::size_t row_bytes = static_cast<std::size_t>(texture.width()) * sizeof(Color32);
  upload_rows_.resize(row_bytes * texture.height());
  // With 4 rows, row 0 is copied to row 3 and row 3 to row 0.
  for (int row = 0; row < texture.height(); ++row)
    std::memcpy(&upload_rows_[row_bytes * (texture.height() - 1 - row)],
                &texels[static_cast<std::size_t>(row) * texture.width()], row_bytes);
  SDL_UpdateTexture(cached.texture, nullptr, upload_rows_.data(), static_cast<int>(row_bytes));
  cached.revision = texture.revision();
  const_cast<Texture2D&>(texture).NoteUploaded();
  return cached.texture;
}

void SdlRenderBackend::Flush(const DrawCommand& batch) {
  if (batch_indices_.empty()) return;
  SDL_Texture* texture = batch.texture ? Sync(*batch.texture) : nullptr;
  if (batch.texture == nullptr || texture != nullptr) {
    if (batch.clip) {
      // SDL measures y from the top: at height 600, a clip from y 100 to 150 starts at 600 - 150 =
      // 450.
      const SDL_Rect clip{static_cast<int>(batch.clip->x),
                          static_cast<int>(static_cast<float>(height_) - batch.clip->yMax()),
                          static_cast<int>(batch.clip->width), static_cast<int>(batch.clip->height)};
      SDL_RenderSetClipRect(renderer_, &clip);
    }
    SDL_RenderGeometry(renderer_, texture, batch_vertices_.data(), static_cast<int>(batch_vertices_.size()),
                       batch_indices_.data(), static_cast<int>(batch_indices_.size()));
    if (batch.clip) SDL_RenderSetClipRect(renderer_, nullptr);
  }
  // Cleared even when the texture was unavailable, so the skipped triangles don't join the next
  // batch.
  batch_vertices_.clear();
  batch_indices_.clear();
}

void SdlRenderBackend::DrawFrame(const DrawList& list, Color clear) {
  // Counted before drawing, so that Sync stamps textures with this frame.
  ++frame_;
  SDL_SetRenderDrawColor(renderer_, ToByte(clear.r), ToByte(clear.g), ToByte(clear.b), ToByte(clear.a));
  SDL_RenderClear(renderer_);
  const auto& vertices = list.vertices();
  const auto& indices = list.indices();
  const auto sorted = list.Sorted();
  const float height = static_cast<float>(height_);
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    const DrawCommand& command = *sorted[i];
    // Indices count from the list's start. With 8 vertices batched and first_vertex 20, base is
    // -12, so index 21 becomes 9.
    const int base = static_cast<int>(batch_vertices_.size()) - static_cast<int>(command.first_vertex);
    for (std::uint32_t v = 0; v < command.vertex_count; ++v) {
      const DrawVertex& dv = vertices[command.first_vertex + v];
      // Both y and v are flipped, v to match the row order Sync uploads.
      batch_vertices_.push_back(SDL_Vertex{{dv.position.x, height - dv.position.y},
                                           {dv.color.r, dv.color.g, dv.color.b, dv.color.a},
                                           {dv.uv.x, 1.0f - dv.uv.y}});
    }
    for (std::uint32_t k = 0; k < command.index_count; ++k)
      batch_indices_.push_back(static_cast<int>(indices[command.first_index + k]) + base);
    if (i + 1 == sorted.size() || !SameBatch(command, *sorted[i + 1])) Flush(command);
  }
  EvictUnused();
}

// A texture last drawn in frame 10 survives frame 130 (120 frames later) and is destroyed at the
// end of frame 131.
void SdlRenderBackend::EvictUnused() {
  std::erase_if(textures_, [this](auto& entry) {
    if (frame_ - entry.second.last_used <= kEvictAfterFrames) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
}

}  // namespace engine

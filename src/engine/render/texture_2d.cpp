/*
 * Holds texels on the CPU, bottom row first, and converts them from and to image files, which
 * start at the top. Writes change only the CPU copy; Apply raises the revision, by which a render
 * backend sees that its copy is old. The backend then calls NoteUploaded, which may drop the
 * texels and end CPU access.
 */
#include "engine/render/texture_2d.h"

#include <SDL.h>
#include <SDL_image.h>

#include <atomic>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Ids start at 1, and the atomic counter keeps them distinct across threads.
std::uint64_t NextTextureId() {
  static std::atomic<std::uint64_t> next{0};
  return ++next;
}

void CheckSize(int width, int height) {
  if (width < 0 || height < 0) throw std::invalid_argument("texture size must not be negative");
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// An SDL stream that appends what is written to a byte vector.
SDL_RWops* VectorWriter(std::vector<std::uint8_t>& out) {
  // The stream holds a pointer to `out`, so the vector must outlive it.
  SDL_RWops* ops = SDL_AllocRW();
  if (ops == nullptr) return nullptr;
  ops->type = SDL_RWOPS_UNKNOWN;
  ops->hidden.unknown.data1 = &out;
  // Size and seek report failure and read returns nothing: the stream can only be appended to.
  ops->size = [](SDL_RWops*) -> Sint64 { return -1; };
  ops->seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  ops->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  ops->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(self->hidden.unknown.data1);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size * count);
    // SDL expects the number of objects written, not bytes.
    return count;
  };
  ops->close = [](SDL_RWops* self) -> int {
    // Closing frees only the stream; the bytes stay with the caller.
    SDL_FreeRW(self);
    return 0;
  };
  return ops;
}

}  // namespace

Texture2D::Texture2D(int width, int height) : id_(NextTextureId()) { Reinitialize(width, height); }

std::shared_ptr<Texture2D> Texture2D::Create(int width, int height) {
  return std::make_shared<Texture2D>(width, height);
}

std::shared_ptr<Texture2D> Texture2D::Decode(std::span<const std::uint8_t> bytes, bool keep_readable) {
  if (bytes.empty()) return nullptr;
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (source == nullptr) return nullptr;
  // The 1 hands the source over to be closed by the loader, even when decoding fails.
  SurfacePtr decoded(IMG_Load_RW(source, 1));
  if (!decoded) return nullptr;
  // This format puts the bytes in R, G, B, A order on any machine, so whole rows can be copied
  // into the texels.
  SurfacePtr rgba(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  auto texture = Create(rgba->w, rgba->h);
  SDL_LockSurface(rgba.get());
  // Rows are stepped by pitch, since a surface may pad them beyond width * 4 bytes.
  const auto* pixels = static_cast<const std::uint8_t*>(rgba->pixels);
  // Images store the top row first; textures the bottom row.
  for (int row = 0; row < rgba->h; ++row)
    std::memcpy(&texture->texels_[static_cast<std::size_t>(rgba->h - 1 - row) * rgba->w],
                pixels + static_cast<std::ptrdiff_t>(row) * rgba->pitch,
                static_cast<std::size_t>(rgba->w) * sizeof(Color32));
  SDL_UnlockSurface(rgba.get());
  // Only records the choice; the texture stays readable until NoteUploaded.
  texture->keep_after_upload_ = keep_readable;
  return texture;
}

void Texture2D::Reinitialize(int width, int height) {
  CheckSize(width, height);
  width_ = width;
  height_ = height;
  // Fresh texels make a texture readable again after an upload dropped its old ones.
  readable_ = true;
  texels_.assign(static_cast<std::size_t>(width) * height, Color32{0, 0, 0, 0});
  ++revision_;
}

void Texture2D::CheckReadable() const {
  if (!readable_) throw std::logic_error("texture is not readable");
}

// The span views the live texels, so it must not be kept across Reinitialize, Destroy or an upload
// that drops them.
std::span<const Color32> Texture2D::GetPixels32() const {
  CheckReadable();
  return texels_;
}

Color32 Texture2D::GetPixel(int x, int y) const {
  CheckReadable();
  if (x < 0 || y < 0 || x >= width_ || y >= height_) throw std::out_of_range("texel outside the texture");
  // Rows lie end to end: in a texture 10 wide, (3, 2) is index 23.
  return texels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture2D::SetPixels32(int x, int y, int block_width, int block_height, std::span<const Color32> texels) {
  CheckReadable();
  // A block of zero width or height passes and writes nothing.
  if (block_width < 0 || block_height < 0 || x < 0 || y < 0 || x + block_width > width_ || y + block_height > height_)
    throw std::out_of_range("texel block outside the texture");
  if (texels.size() != static_cast<std::size_t>(block_width) * block_height)
    throw std::out_of_range("texel block size does not match its texels");
  for (int row = 0; row < block_height; ++row) {
    const auto source = texels.subspan(static_cast<std::size_t>(row) * block_width, block_width);
    std::copy(source.begin(), source.end(), texels_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x);
  }
}

void Texture2D::SetPixel(int x, int y, Color32 texel) { SetPixels32(x, y, 1, 1, std::span(&texel, 1)); }

void Texture2D::Apply() { ++revision_; }

void Texture2D::Destroy() {
  // The id stays the same, and with no texels left GetPixel throws for any coordinates.
  width_ = height_ = 0;
  texels_ = {};
  ++revision_;
}

void Texture2D::NoteUploaded() {
  ++upload_count_;
  if (!keep_after_upload_) {
    // Width and height are kept, so sprites can still work out texture coordinates.
    readable_ = false;
    texels_ = {};
  }
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG() const {
  std::vector<std::uint8_t> bytes;
  if (!readable_ || width_ == 0 || height_ == 0) return bytes;
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
  if (!surface) return bytes;
  auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
  for (int row = 0; row < height_; ++row)
    std::memcpy(pixels + static_cast<std::ptrdiff_t>(row) * surface->pitch,
                &texels_[static_cast<std::size_t>(height_ - 1 - row) * width_],
                static_cast<std::size_t>(width_) * sizeof(Color32));
  SDL_RWops* sink = VectorWriter(bytes);
  // The 1 closes the sink in the save call; a failed save may have written part of the file, so
  // those bytes are discarded.
  if (sink == nullptr || IMG_SavePNG_RW(surface.get(), sink, 1) != 0) bytes.clear();
  return bytes;
}

}  // namespace engine

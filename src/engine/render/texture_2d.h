#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/runtime/math.h"

namespace engine {

// Texture coordinates outside 0..1 clamp to the edge texels.
enum class TextureWrapMode { Clamp };
enum class FilterMode { Point, Bilinear };

// An RGBA 8-bit 2D texture. Texels are written on the CPU in blocks; Apply
// asks for the changes to reach the GPU, and the render backend uploads a
// texture at most once per frame however often it was applied. Row 0 is the
// bottom row (texture y grows upwards, like world y).
class Texture2D {
 public:
  // A texture of transparent black texels.
  Texture2D(int width, int height);
  Texture2D(const Texture2D&) = delete;
  Texture2D& operator=(const Texture2D&) = delete;

  static std::shared_ptr<Texture2D> Create(int width, int height);
  // Decodes PNG or JPEG bytes; null when they are not a readable image.
  // A texture made non-readable drops its CPU texels after the first upload.
  static std::shared_ptr<Texture2D> Decode(std::span<const std::uint8_t> bytes, bool keep_readable = true);

  [[nodiscard]] std::uint64_t id() const { return id_; }
  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] TextureWrapMode wrapMode() const { return wrap_; }
  void set_wrapMode(TextureWrapMode mode) { wrap_ = mode; }
  [[nodiscard]] FilterMode filterMode() const { return filter_; }
  void set_filterMode(FilterMode mode) { filter_ = mode; }
  [[nodiscard]] bool isReadable() const { return readable_; }

  // New size; every texel becomes transparent black.
  void Reinitialize(int width, int height);

  // All texels, row by row from the bottom; throws std::logic_error when the
  // texture is not readable.
  [[nodiscard]] std::span<const Color32> GetPixels32() const;
  [[nodiscard]] Color32 GetPixel(int x, int y) const;
  // Writes a block of width*height texels (row by row from the bottom) at
  // (x, y). Throws std::out_of_range when the block leaves the texture or
  // the span has the wrong size.
  void SetPixels32(int x, int y, int block_width, int block_height, std::span<const Color32> texels);
  void SetPixel(int x, int y, Color32 texel);

  // Queues the written texels for upload.
  void Apply();
  // Frees the texels; the texture becomes 0×0.
  void Destroy();

  // PNG bytes of the texels (empty when not readable).
  [[nodiscard]] std::vector<std::uint8_t> EncodeToPNG() const;

  // For render backends: the revision changes with each Apply; a backend
  // uploads when its copy is older and then reports it.
  [[nodiscard]] std::uint64_t revision() const { return revision_; }
  void NoteUploaded();
  // The texels to upload, readable or not (empty once a non-readable
  // texture has been uploaded).
  [[nodiscard]] std::span<const Color32> texels_for_upload() const { return texels_; }
  [[nodiscard]] int upload_count() const { return upload_count_; }

 private:
  void CheckReadable() const;

  std::uint64_t id_;
  int width_ = 0;
  int height_ = 0;
  TextureWrapMode wrap_ = TextureWrapMode::Clamp;
  FilterMode filter_ = FilterMode::Bilinear;
  bool readable_ = true;
  bool keep_after_upload_ = true;
  std::vector<Color32> texels_;
  std::uint64_t revision_ = 1;
  int upload_count_ = 0;
};

}  // namespace engine

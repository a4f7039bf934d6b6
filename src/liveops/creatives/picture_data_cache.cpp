/*
 * Reads and writes a single cached picture file. Loading checks, reads and decodes the file and
 * deletes it when that yields no texture, while storing encodes the texture and replaces the file
 * in one step.
 */
#include "liveops/creatives/picture_data_cache.h"

#include <system_error>
#include <vector>

#include "engine/prefs/atomic_file.h"
#include "liveops/creatives/picture_decoding.h"

namespace Calmorren::LiveOps {

PictureDataCache::PictureDataCache(std::string pictureFileName, std::filesystem::path cacheDirectory,
                                   std::shared_ptr<Logging::ILogger<>> logger)
    : pictureFileName_(std::move(pictureFileName)),
      cacheDirectory_(std::move(cacheDirectory)),
      logger_(std::move(logger)) {}

std::optional<std::shared_ptr<engine::Texture2D>> PictureDataCache::LoadData() {
  const std::filesystem::path path = Path();
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Write(logger_->Info(), "Picture data not found in cache: " + path.string());
    return std::nullopt;
  }
  // Stays null when the file is too large, cannot be read or does not decode, so all three cases
  // end in the removal below.
  std::shared_ptr<engine::Texture2D> texture;
  try {
    // The size is checked before reading, so an oversized file never fills memory; exactly 8 MiB
    // still passes.
    if (std::filesystem::file_size(path) <= kMaxPictureBytes) {
      const std::string bytes = engine::ReadWholeFile(path);
      texture = DecodeCreativePicture(bytes, path.string(), *logger_);
    }
  } catch (const std::exception& failure) {
    Write(logger_->Warning(), "Picture data unreadable: " + path.string() + ": " + failure.what());
  }
  if (!texture) {
    engine::RemoveFile(path);
    Write(logger_->Warning(), "Picture data removed from cache: " + path.string());
    return std::nullopt;
  }
  Write(logger_->Info(), "Picture data loaded: " + path.string());
  return texture;
}

void PictureDataCache::CacheData(const std::optional<std::shared_ptr<engine::Texture2D>>& texture) {
  // Both an empty optional and a null pointer mean there is nothing to store, and an existing file
  // is kept.
  if (!texture || !*texture) return;
  const std::filesystem::path path = Path();
  const std::vector<std::uint8_t> png = (*texture)->EncodeToPNG();
  try {
    // The atomic write keeps a half-written picture from appearing under the final name.
    engine::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const std::exception& failure) {
    Write(logger_->Error(), "Picture data not cached: " + path.string() + ": " + failure.what());
    return;
  }
  Write(logger_->Info(), "Picture data cached: " + path.string());
}

}  // namespace Calmorren::LiveOps

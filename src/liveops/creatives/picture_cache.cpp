#include "liveops/creatives/picture_cache.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/crypto/sha256.h"
#include "engine/prefs/atomic_file.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

LiveOpsPictureCache::LiveOpsPictureCache(std::filesystem::path folder, Logging::ILoggerFactory& loggerFactory)
    : folder_(std::move(folder)), logger_(GetPicturesLogger(loggerFactory)) {}

std::filesystem::path LiveOpsPictureCache::PathOf(const std::string& url) const {
  return folder_ / (engine::crypto::Sha256HexLower(url).substr(0, 32) + ".png");
}

std::shared_ptr<engine::Texture2D> LiveOpsPictureCache::LoadTexture(const std::string& url) {
  const std::filesystem::path path = PathOf(url);
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    Write(logger_->Info(), "Picture data not found in cache: " + path.string());
    return nullptr;
  }
  std::shared_ptr<engine::Texture2D> texture;
  try {
    if (std::filesystem::file_size(path) <= kMaxPictureBytes) {
      const std::string bytes = engine::ReadWholeFile(path);
      texture = engine::Texture2D::Decode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    }
  } catch (const std::exception& failure) {
    Write(logger_->Warning(), "Picture data unreadable: " + path.string() + ": " + failure.what());
  }
  if (!texture) {
    // Downloaded again, and stored over it.
    engine::RemoveFile(path);
    Write(logger_->Warning(), "Picture data removed from cache: " + path.string());
    return nullptr;
  }
  Write(logger_->Info(), "Picture data loaded: " + path.string());
  return texture;
}

void LiveOpsPictureCache::CacheTexture(const std::string& url, const engine::Texture2D& texture) {
  const std::filesystem::path path = PathOf(url);
  const std::vector<std::uint8_t> png = texture.EncodeToPNG();
  try {
    engine::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
  } catch (const std::exception& failure) {
    Write(logger_->Error(), "Picture data not cached: " + path.string() + ": " + failure.what());
    return;
  }
  Write(logger_->Info(), "Picture data cached: " + path.string());
  Prune();
}

void LiveOpsPictureCache::Prune() const {
  struct File {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
  };
  std::vector<File> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".png")
      files.push_back({entry.path(), entry.last_write_time(error)});
  if (files.size() <= kMaxPictures) return;
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written > b.written; });
  for (std::size_t i = kMaxPictures; i < files.size(); ++i) engine::RemoveFile(files[i].path);
}

}  // namespace Calmorren::LiveOps

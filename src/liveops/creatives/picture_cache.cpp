/*
 * Keeps downloaded pictures on disk and finds them again by URL. Loading and storing both derive
 * the file from the URL in the same way and leave the file work to a short-lived PictureDataCache;
 * storing then trims the folder.
 */
#include "liveops/creatives/picture_cache.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "engine/crypto/sha256.h"
#include "engine/prefs/atomic_file.h"
#include "liveops/creatives/picture_data_cache.h"
#include "liveops/files/file_delivery_loggers.h"

namespace Calmorren::LiveOps {

LiveOpsPictureCache::LiveOpsPictureCache(std::filesystem::path folder, Logging::ILoggerFactory& loggerFactory)
    : folder_(std::move(folder)), logger_(GetPicturesLogger(loggerFactory)) {}

PictureDataCache LiveOpsPictureCache::DataCacheOf(const std::string& url) const {
  // The first 32 hex digits of the hash (128 bits) form the name. Changing this rule would orphan
  // the files already stored.
  return PictureDataCache(engine::crypto::Sha256HexLower(url).substr(0, 32) + ".png", folder_, logger_);
}

std::filesystem::path LiveOpsPictureCache::PathOf(const std::string& url) const { return DataCacheOf(url).Path(); }

std::shared_ptr<engine::Texture2D> LiveOpsPictureCache::LoadTexture(const std::string& url) {
  // A miss and an unreadable file both come back as null.
  return DataCacheOf(url).LoadData().value_or(nullptr);
}

void LiveOpsPictureCache::CacheTexture(const std::string& url, const std::shared_ptr<engine::Texture2D>& texture) {
  DataCacheOf(url).CacheData(texture);
  // Pruning follows the write so that the new file is counted.
  Prune();
}

void LiveOpsPictureCache::Prune() const {
  struct File {
    std::filesystem::path path;
    std::filesystem::file_time_type written;
  };
  std::vector<File> files;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries instead of throwing.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error))
    if (entry.is_regular_file(error) && entry.path().extension() == ".png")
      files.push_back({entry.path(), entry.last_write_time(error)});
  if (files.size() <= kMaxPictures) return;
  // Newest first, so with 130 files the two at indexes 128 and 129 are the oldest and go.
  std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.written > b.written; });
  for (std::size_t i = kMaxPictures; i < files.size(); ++i) engine::RemoveFile(files[i].path);
}

}  // namespace Calmorren::LiveOps

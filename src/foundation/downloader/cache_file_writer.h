#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/crypto/gzip.h"
#include "engine/prefs/atomic_file.h"

namespace Calmorren::FileDownloader {

// The cache file of one download, written as the body arrives so no body
// is held whole in memory: inflated on the way when `inflate` is set, and
// never more than `max_bytes` on disk. Nothing is in place until Commit;
// dropped before it, the partial file is removed. Write and Commit throw
// (std::runtime_error, std::filesystem::filesystem_error) on corrupt data,
// an inflated file past the cap or a failed write.
class CacheFileWriter {
 public:
  CacheFileWriter(std::filesystem::path path, bool inflate, std::uint64_t max_bytes);
  // The inflater writes through this object.
  CacheFileWriter(const CacheFileWriter&) = delete;
  CacheFileWriter& operator=(const CacheFileWriter&) = delete;

  void Write(std::string_view piece);
  void Commit();

 private:
  void Store(std::string_view bytes);

  std::filesystem::path path_;
  // Opened by the first bytes, so a failed request creates nothing.
  std::optional<engine::AtomicFileWriter> file_;
  std::optional<engine::crypto::GzipInflater> inflater_;
};

}  // namespace Calmorren::FileDownloader

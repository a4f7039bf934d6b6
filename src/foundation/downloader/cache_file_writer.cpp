/*
 * Streams a download body into its cache file, through the inflater when there is one, and opens
 * the file on the first stored bytes. Commit must come last, since only it puts the file in place.
 */
#include "foundation/downloader/cache_file_writer.h"

#include <span>
#include <utility>

namespace Calmorren::FileDownloader {

CacheFileWriter::CacheFileWriter(std::filesystem::path path, bool inflate, std::uint64_t max_bytes)
    : path_(std::move(path)) {
  if (inflate)
    inflater_.emplace(
        [this](std::span<const std::uint8_t> chunk) {
          Store(std::string_view(reinterpret_cast<const char*>(chunk.data()), chunk.size()));
        },
        max_bytes);
}

void CacheFileWriter::Store(std::string_view bytes) {
  if (!file_) file_.emplace(path_);
  file_->Write(bytes);
}

void CacheFileWriter::Write(std::string_view piece) {
  if (inflater_) {
    inflater_->Feed(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()));
  } else {
    Store(piece);
  }
}

void CacheFileWriter::Commit() {
  // Finish goes first: if it throws on corrupt data, the file is never committed.
  if (inflater_) inflater_->Finish();
  // A body without bytes may never have reached Store, so the empty file is opened here.
  if (!file_) file_.emplace(path_);
  file_->Commit();
}

}  // namespace Calmorren::FileDownloader

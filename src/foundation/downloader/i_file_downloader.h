#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/async/task.h"

namespace Calmorren::FileDownloader {

// Receives transfer progress from 0 to 1.
using ProgressCallback = std::function<void(float)>;

// Turns a URL into a local file, downloading it into a cache when needed.
class IFileDownloader {
 public:
  virtual ~IFileDownloader() = default;
  // The cache path of the URL; nullopt for an empty URL.
  virtual std::optional<std::string> GetFilePath(std::string_view url) = 0;
  virtual bool IsDownloaded(std::string_view url) = 0;
  // The local path, or nullopt when the download failed.
  virtual engine::Task<std::optional<std::string>> Download(std::string url, ProgressCallback progressCallback) = 0;
  // As Download, for a file its reader bounds: a transfer that passes
  // `maxBytes` ends there and fails. A file already cached is given as it
  // is; the reader checks its size.
  virtual engine::Task<std::optional<std::string>> DownloadAtMost(std::string url, std::uint64_t maxBytes,
                                                                  ProgressCallback progressCallback) = 0;
  // The HTTP status of the URL's last failed download when the server
  // answered one (a 404 stays a 404); nullopt otherwise. Lets callers stop
  // retrying what will never succeed.
  virtual std::optional<int> FailedStatus(std::string_view /*url*/) { return std::nullopt; }
};

}  // namespace Calmorren::FileDownloader

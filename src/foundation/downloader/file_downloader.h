#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "foundation/downloader/file_download_task.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/logger_factory.h"

namespace Calmorren::FileDownloader {

struct FileDownloaderSettings {
  int MaxConcurrentDownloads = 3;
  // A download fails when it cannot connect, or receives nothing, for this
  // long; it has no total time-out, so long transfers can finish.
  double ConnectTimeoutSeconds = 30;
  double StallTimeoutSeconds = 30;
  // Bounds on a cache file, downloads being outside input: the bytes
  // received, and what a ".gz" download inflates to.
  std::uint64_t MaxDownloadBytes = std::uint64_t{256} << 20;
  std::uint64_t MaxInflatedBytes = std::uint64_t{64} << 20;
};

// A flat cache folder of downloaded files named by the upper-case SHA-256 of
// their URL plus the URL's extension. One transfer per URL at a time, at most
// three at once; "resources://<name>" copies a built-in text asset instead.
// Cache files are written under a temporary name and renamed, so a broken
// download never leaves a file that would be served as cached. Must outlive
// the tasks it hands out.
class FileDownloader final : public IFileDownloader {
 public:
  static constexpr std::string_view ResourcesScheme = "resources://";

  // Null factory: LoggerFactory::Default(); no path: the persistent data
  // folder joined with "FileDownloader".
  explicit FileDownloader(Logging::ILoggerFactory* loggerFactory = nullptr,
                          std::optional<std::filesystem::path> downloadPath = std::nullopt,
                          FileDownloaderSettings settings = {});

  std::optional<std::string> GetFilePath(std::string_view url) override;
  bool IsDownloaded(std::string_view url) override;
  engine::Task<std::optional<std::string>> Download(std::string url, ProgressCallback progressCallback) override;
  // The transfer stops at the smaller of `maxBytes` and the settings' caps.
  engine::Task<std::optional<std::string>> DownloadAtMost(std::string url, std::uint64_t maxBytes,
                                                          ProgressCallback progressCallback) override;
  std::optional<int> FailedStatus(std::string_view url) override;

  // Joins the download of that URL in progress, or starts one when a slot
  // is free; the slot and the queue entry are released on every way out.
  engine::Task<std::optional<std::string>> EnqueueDownload(std::string url, std::uint64_t maxBytes,
                                                           ProgressCallback progressCallback);
  // Streams the body of a 2xx reply into the URL's cache file (inflated for
  // ".gz" URLs), neither past `maxBytes`, and returns its path; nullopt
  // (logged) when the request failed or the file could not be stored.
  engine::Task<std::optional<std::string>> DownloadFile(std::string url, std::uint64_t maxBytes,
                                                        ProgressCallback progressCallback);
  void ProcessResourcesFiles(std::string_view url, const std::filesystem::path& localPath);
  static std::string ComputeHash(std::string_view url);

  [[nodiscard]] const std::filesystem::path& downloadPath() const { return _downloadPath; }

 private:
  engine::Task<> WaitForSlot();
  void LogUrlMissing();

  std::filesystem::path _downloadPath;
  FileDownloaderSettings _settings;
  std::shared_ptr<Logging::ILogger<FileDownloader>> _logger;
  std::map<std::string, std::shared_ptr<FileDownloadTask>, std::less<>> _queuedDownloads;
  std::set<std::shared_ptr<FileDownloadTask>> _activeDownloads;
  std::map<std::string, int, std::less<>> _failedStatuses;
};

}  // namespace Calmorren::FileDownloader

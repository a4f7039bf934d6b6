#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ads/api/ads_config.h"
#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"

namespace ads {

class IAdsFacade;
class IProxy;

// Keeps the videos of the configured house-ad creatives in the app's file
// downloader cache and deletes those of creatives no longer configured.
// What it knows lives in memory for the run, so files of creatives dropped
// between runs stay in the cache. A file held for playback (Use) is deleted
// only once its last hold goes. Main thread; downloads resume on it, and
// those still running at teardown change nothing.
class VideoDownloader {
 public:
  // A hold on a local video file while it plays.
  class FileInUse {
   public:
    FileInUse() = default;
    FileInUse(FileInUse&& other) noexcept = default;
    FileInUse& operator=(FileInUse&& other) noexcept;
    FileInUse(const FileInUse&) = delete;
    FileInUse& operator=(const FileInUse&) = delete;
    ~FileInUse() { Release(); }
    void Release();

   private:
    friend class VideoDownloader;
    struct Files;
    FileInUse(std::shared_ptr<Files> files, std::string path);

    std::shared_ptr<Files> files_;
    std::string path_;
  };

  VideoDownloader(IAdsFacade& adManager, IProxy& proxy);
  VideoDownloader(const VideoDownloader&) = delete;
  VideoDownloader& operator=(const VideoDownloader&) = delete;
  ~VideoDownloader();

  // The house-ad record of the configuration in force, or null.
  [[nodiscard]] const CalmorrenAdsConfig* Config() const;
  // The configuration lists at least one creative.
  [[nodiscard]] bool IsConfigured() const;

  // Requests every configured video (a cached one completes at once) and
  // deletes the videos of this run no longer configured; does not wait.
  void StartPreDownloadingVideos();
  // The local path, or the empty text when the download failed.
  engine::Task<std::string> DownloadAndDoEverything(std::string url);
  // Deletes the files of the videos downloaded in this run whose URL is not
  // in `currentVideoUrls`, and forgets them.
  void CleanupUnusedVideoFiles(const std::vector<std::string>& currentVideoUrls);
  // Holds `path` against deletion until the hold goes.
  [[nodiscard]] FileInUse Use(const std::string& path);

  std::map<std::string, engine::Task<std::string>> DownloadTasks;
  std::map<std::string, std::string> DownloadedFilePaths;
  // In order of completion, each once.
  std::vector<std::string> DownloadedVideos;

 private:
  void Downloaded(const std::string& url, const std::string& path);
  void Delete(const std::string& path);

  IAdsFacade& adManager_;
  IProxy& proxy_;
  std::shared_ptr<FileInUse::Files> files_;
  engine::CancellationTokenSource teardown_;
};

}  // namespace ads

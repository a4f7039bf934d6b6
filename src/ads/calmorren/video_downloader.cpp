/*
 * Downloads the video of each configured creative through the proxy, records URL and path of the
 * finished ones, and deletes files whose URL has left the configuration. StartPreDownloadingVideos
 * starts a coroutine per URL; a successful one ends in Downloaded, which fills the records that
 * CleanupUnusedVideoFiles later compares with the current list. Delete puts a removal off while a
 * FileInUse covers the path, and the last Release carries it out. The hold counts live in a shared
 * record, so a hold can outlive the downloader and still finish a postponed deletion.
 */
#include "ads/calmorren/video_downloader.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "ads/calmorren/house_ads_config.h"
#include "ads/host/i_proxy.h"
#include "ads/providers/ads_facade.h"
#include "engine/runtime/log.h"
#include "foundation/logger_factory.h"

namespace ads {
namespace {

using Calmorren::Logging::Log;

// A file already gone counts as deleted.
void RemoveFile(const std::string& path) {
  // With an error code, remove reports a missing file by returning false and leaves the code
  // clear, so only a real failure throws.
  std::error_code error;
  std::filesystem::remove(path, error);
  if (error) throw std::filesystem::filesystem_error("cannot delete the house-ad video", path, error);
}

}  // namespace

// The holds by path, and the files to delete once their holds go.
struct VideoDownloader::FileInUse::Files {
  // A path has an entry only while it has at least one hold: Release erases the entry at zero,
  // which lets Delete test with contains alone.
  std::map<std::string, int> holds;
  std::set<std::string> deleteWhenReleased;
};

VideoDownloader::FileInUse::FileInUse(std::shared_ptr<Files> files, std::string path)
    : files_(std::move(files)), path_(std::move(path)) {
  // A new entry starts at zero, so the first hold makes it 1 and a second on the same path makes
  // it 2.
  ++files_->holds[path_];
}

VideoDownloader::FileInUse& VideoDownloader::FileInUse::operator=(FileInUse&& other) noexcept {
  if (this != &other) {
    // The hold owned so far must be given back before its fields are overwritten, or its count
    // would never fall. If both sides hold the same path, the count goes from 2 to 1 and the file
    // stays.
    Release();
    files_ = std::move(other.files_);
    path_ = std::move(other.path_);
  }
  return *this;
}

void VideoDownloader::FileInUse::Release() {
  if (!files_) return;
  // Emptying the member first turns a second Release into a no-op, and the local pointer keeps the
  // record alive to the end of the call even if this was its last owner.
  const auto files = std::move(files_);
  files_.reset();
  const auto hold = files->holds.find(path_);
  if (hold == files->holds.end() || --hold->second > 0) return;
  files->holds.erase(hold);
  if (files->deleteWhenReleased.erase(path_) == 0) return;
  // Release runs in the destructor and in the noexcept move assignment, where an escaping
  // exception would end the program, so a failed removal is only logged.
  try {
    RemoveFile(path_);
  } catch (const std::exception& error) {
    engine::Log::Exception(error);
  }
}

VideoDownloader::VideoDownloader(IAdsFacade& adManager, IProxy& proxy)
    : adManager_(adManager), proxy_(proxy), files_(std::make_shared<FileInUse::Files>()) {}

VideoDownloader::~VideoDownloader() { teardown_.Cancel(); }

const CalmorrenAdsConfig* VideoDownloader::Config() const { return HouseAdsConfig(adManager_.Config()); }

bool VideoDownloader::IsConfigured() const { return HasCreatives(Config()); }

void VideoDownloader::StartPreDownloadingVideos() {
  Log::Info("[KVRSDK][Ads][Calmorren] Starting video predownload");
  if (!IsConfigured()) {
    Log::Warning("[KVRSDK][Ads][Calmorren] No creatives found in configuration, videos won't be downloaded");
    CleanupUnusedVideoFiles({});
    return;
  }
  // A copy: a download that completes at once must not see the list change.
  const std::vector<CalmorrenCreative> creatives = *Config()->Interstitials->Creatives;
  std::vector<std::string> current;
  for (const auto& creative : creatives) {
    const std::string url = creative.VideoUrl.value_or("");
    if (url.empty()) {
      Log::Warning("[KVRSDK][Ads][Calmorren] Creative with ID " + creative.Id.value_or("null") +
                   " has empty video URL");
      continue;
    }
    // Listed before the outcome is known: if this request fails, a copy fetched earlier for the
    // same URL still counts as current and is not deleted below.
    current.push_back(url);
    DownloadTasks.insert_or_assign(url, DownloadAndDoEverything(url));
    Log::Info("[KVRSDK][Ads][Calmorren] Started downloading video, URL: " + url);
  }
  CleanupUnusedVideoFiles(current);
}

engine::Task<std::string> VideoDownloader::DownloadAndDoEverything(std::string url) {
  // Checked after the wait: the downloader may have gone meanwhile.
  const engine::CancellationToken teardown = teardown_.Token();
  std::optional<std::string> path;
  try {
    path = co_await proxy_.DownloadFile(url);
  } catch (const std::exception& error) {
    if (teardown.IsCancellationRequested()) co_return std::string();
    Log::Error("[KVRSDK][Ads][Calmorren] Exception when downloading video: " + url + ", Error: " + error.what());
    co_return std::string();
  }
  // This test must come before Downloaded, which touches members. The token and the URL belong to
  // the coroutine, so both can still be used after the downloader is gone.
  if (teardown.IsCancellationRequested()) co_return std::string();
  if (!path || path->empty()) {
    Log::Error("[KVRSDK][Ads][Calmorren] Failed to download video: " + url);
    co_return std::string();
  }
  Downloaded(url, *path);
  co_return *path;
}

void VideoDownloader::Downloaded(const std::string& url, const std::string& path) {
  // A repeated download replaces the path, while the list below keeps the URL at its first
  // position.
  DownloadedFilePaths.insert_or_assign(url, path);
  if (std::find(DownloadedVideos.begin(), DownloadedVideos.end(), url) == DownloadedVideos.end())
    DownloadedVideos.push_back(url);
  // Configured again while it still played: it stays.
  files_->deleteWhenReleased.erase(path);
  Log::Info("[KVRSDK][Ads][Calmorren] Successfully downloaded video: " + url);
}

void VideoDownloader::CleanupUnusedVideoFiles(const std::vector<std::string>& currentVideoUrls) {
  // Collected first, because erasing from DownloadedVideos while looping over it would invalidate
  // the loop.
  std::vector<std::string> stale;
  for (const auto& url : DownloadedVideos)
    if (std::find(currentVideoUrls.begin(), currentVideoUrls.end(), url) == currentVideoUrls.end())
      stale.push_back(url);
  for (const auto& url : stale) {
    // Each URL has its own try, and its records go only after Delete returns. With A, B and C
    // downloaded and only B current, a failure on A still lets C go, and A stays recorded for the
    // next cleanup.
    try {
      const auto found = DownloadedFilePaths.find(url);
      if (found == DownloadedFilePaths.end()) continue;
      Delete(found->second);
      DownloadedFilePaths.erase(found);
      DownloadedVideos.erase(std::find(DownloadedVideos.begin(), DownloadedVideos.end(), url));
      Log::Info("[KVRSDK][Ads][Calmorren] Removed URL from cache: " + url);
    } catch (const std::exception& error) {
      engine::Log::Exception(error);
    }
  }
}

void VideoDownloader::Delete(const std::string& path) {
  // A video on screen goes when its show ends.
  if (files_->holds.contains(path)) {
    files_->deleteWhenReleased.insert(path);
    return;
  }
  RemoveFile(path);
}

VideoDownloader::FileInUse VideoDownloader::Use(const std::string& path) { return FileInUse(files_, path); }

}  // namespace ads

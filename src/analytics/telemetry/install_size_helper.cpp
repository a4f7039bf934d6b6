/*
 * Measures folders on disk for the size metrics. The two getters trim an engine path to the folder
 * they want and turn bytes into kilobytes; GetDirectorySizeAsync checks the folder and hands it to
 * WalkSlices. The walk keeps its own stack of folders and gives the frame back between slices. A
 * missing folder or a failed walk is logged and counts as 0.
 */
#include "analytics/telemetry/install_size_helper.h"

#include <system_error>
#include <vector>

#include "analytics/telemetry/logger_helper.h"
#include "engine/async/awaitables.h"
#include "engine/runtime/application.h"

namespace Calmorren::Telemetry {
namespace {

// Unreadable files and folders add nothing; the walk goes on past them.
engine::Task<std::int64_t> WalkSlices(std::filesystem::path root) {
  std::int64_t total = 0;
  int budget = InstallSizeHelper::kEntriesPerFrame;
  std::vector<std::filesystem::path> folders{std::move(root)};
  while (!folders.empty()) {
    const auto folder = std::move(folders.back());
    folders.pop_back();
    std::error_code error;
    std::filesystem::directory_iterator it(folder, error), end;
    for (; !error && it != end; it.increment(error)) {
      // The countdown runs across folders, not per folder: with 256, the first wait comes before
      // entry 256 and the next before entry 512.
      if (--budget <= 0) {
        co_await engine::NextFrame();
        budget = InstallSizeHelper::kEntriesPerFrame;
      }
      std::error_code entryError;
      // Links are not followed, so a link to a parent folder cannot make the walk endless.
      if (it->is_symlink(entryError)) continue;
      if (it->is_directory(entryError)) {
        folders.push_back(it->path());
      } else if (const auto size = it->file_size(entryError); !entryError) {
        total += static_cast<std::int64_t>(size);
      }
    }
  }
  co_return total;
}

}  // namespace

std::string InstallSizeHelper::RemoveAll(std::string text, const std::string& part) {
  // An empty part would match at the same place forever.
  if (part.empty()) return text;
  // The search goes on from the cut, so text joined by a cut is not matched again: "ab" taken from
  // "aabb" leaves "ab".
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at)) text.erase(at, part.size());
  return text;
}

engine::Task<std::int64_t> InstallSizeHelper::GetInstallSizeKb() {
  const std::int64_t bytes =
      co_await GetDirectorySizeAsync(RemoveAll(engine::Application::AssetsPath().string(), "/base.apk"));
  // The shift rounds down: 5000 bytes give 4.
  co_return bytes >> 10;
}

engine::Task<std::int64_t> InstallSizeHelper::GetDownloadedContentSizeKb() {
  const std::int64_t bytes =
      co_await GetDirectorySizeAsync(RemoveAll(engine::Application::PersistentDataPath().string(), "/files"));
  co_return bytes >> 10;
}

engine::Task<std::int64_t> InstallSizeHelper::GetDirectorySizeAsync(std::filesystem::path path) {
  std::error_code error;
  if (!std::filesystem::is_directory(path, error)) {
    LoggerHelper::LogError("GetDirectorySize: Path " + path.string() + " not found");
    co_return 0;
  }
  try {
    // The path is copied, not moved, because the catch block still names it.
    co_return co_await WalkSlices(path);
  } catch (const std::exception& failure) {
    LoggerHelper::LogError("GetDirectorySize: Error resolving " + path.string() + ": " + failure.what());
    co_return 0;
  }
}

}  // namespace Calmorren::Telemetry

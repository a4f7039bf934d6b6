/*
 * Maps URLs to files in a cache folder and fetches those that are not there yet. DownloadAtMost
 * answers for local paths and cached files; otherwise EnqueueDownload joins a running transfer or
 * waits for a slot, and DownloadFile streams the body to disk. _queuedDownloads holds a URL from
 * its request to its end, _activeDownloads just the downloads that have a slot, and
 * _failedStatuses the status of the last answered failure. No lock guards these three, so calls
 * and coroutine resumptions must stay on one thread.
 */
#include "foundation/downloader/file_downloader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <limits>
#include <exception>
#include <vector>

#include "engine/async/awaitables.h"
#include "engine/async/task_combinators.h"
#include "engine/crypto/sha256.h"
#include "engine/net/web_request.h"
#include "engine/prefs/atomic_file.h"
#include "engine/prefs/file_system.h"
#include "engine/runtime/application.h"
#include "foundation/date_time.h"
#include "foundation/downloader/cache_file_writer.h"
#include "foundation/logger_settings.h"
#include "foundation/resource_text.h"

namespace Calmorren::FileDownloader {
namespace {

constexpr double kProgressPollSeconds = 0.1;

// A null handler drops the message, so callers pass on whatever the logger returns for a level.
void LogTo(Logging::ILogHandler* handler, std::string_view message) {
  if (handler) handler->Log(message);
}

std::string PercentDecode(std::string_view text) {
  const auto hex = [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; };
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie inside the text; a malformed or cut-off escape such as "%2" at the end
    // is copied as it stands. In "a%2Fb" the escape becomes "/", and i skips the two digits.
    if (text[i] == '%' && i + 2 < text.size() && hex(text[i + 1]) && hex(text[i + 2])) {
      out += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

// The extension (without its dot) of the URL's decoded path, query and
// fragment excluded; empty when its last segment has none.
std::string UriPathExtension(std::string_view url) {
  std::string_view rest = url;
  if (const auto scheme = rest.find("://"); scheme != std::string_view::npos) {
    rest.remove_prefix(scheme + 3);
    const auto slash = rest.find('/');
    rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash);
  }
  // Query and fragment are cut before decoding, so an escaped "%3F" stays part of the path. The
  // last segment is searched after decoding, so an escaped slash splits segments too and the
  // extension can never contain "/".
  rest = rest.substr(0, rest.find_first_of("?#"));
  const std::string path = PercentDecode(rest);
  const auto slash = path.rfind('/');
  const std::string_view segment = std::string_view(path).substr(slash == std::string::npos ? 0 : slash + 1);
  const auto dot = segment.rfind('.');
  return dot == std::string_view::npos ? std::string() : std::string(segment.substr(dot + 1));
}

// Whether the URL text, read as a file path, has an extension: a dot in its
// last "/"-separated segment, query included.
bool TextHasExtension(std::string_view url) {
  const auto slash = url.rfind('/');
  const std::string_view segment = slash == std::string_view::npos ? url : url.substr(slash + 1);
  const auto dot = segment.rfind('.');
  return dot != std::string_view::npos && dot + 1 < segment.size();
}

// What a log line shows of a URL: never its query, where signed URLs
// carry their credentials.
std::string Shown(std::string_view url) { return std::string(url.substr(0, url.find_first_of("?#"))); }

}  // namespace

FileDownloader::FileDownloader(Logging::ILoggerFactory* loggerFactory,
                               std::optional<std::filesystem::path> downloadPath, FileDownloaderSettings settings)
    : _downloadPath(downloadPath ? std::move(*downloadPath)
                                 : engine::Application::PersistentDataPath() / "FileDownloader"),
      _settings(settings),
      _logger((loggerFactory ? *loggerFactory : Logging::LoggerFactory::Default())
                  .GetLogger<FileDownloader>(Logging::Tags{Logging::LoggingConstants::SdkTag, "FileDownloader"})) {}

void FileDownloader::LogUrlMissing() { LogTo(_logger->Error(), "URL is null or empty"); }

std::string FileDownloader::ComputeHash(std::string_view url) { return engine::crypto::Sha256HexUpper(url); }

std::optional<std::string> FileDownloader::GetFilePath(std::string_view url) {
  if (url.empty()) {
    LogUrlMissing();
    return std::nullopt;
  }
  // The hash covers the whole URL, query included, so two URLs that differ just in their query get
  // separate cache files.
  std::string name = ComputeHash(url);
  if (TextHasExtension(url)) name += "." + UriPathExtension(url);
  const std::filesystem::path path = _downloadPath / name;
  ProcessResourcesFiles(url, path);
  return path.string();
}

void FileDownloader::ProcessResourcesFiles(std::string_view url, const std::filesystem::path& localPath) {
  if (!url.starts_with(ResourcesScheme)) return;
  const auto text = Data::LoadResourceText(url.substr(ResourcesScheme.size()));
  if (!text) return;
  try {
    engine::WriteFileAtomically(localPath, *text);
  } catch (const std::exception& error) {
    // The error ends here: GetFilePath still returns the path, and callers learn of the failure by
    // finding no file there.
    LogTo(_logger->Error(), "Failed to cache file `" + Shown(url) + "` with error: " + error.what());
  }
}

bool FileDownloader::IsDownloaded(std::string_view url) {
  if (url.empty()) {
    LogUrlMissing();
    return false;
  }
  // GetFilePath gives nullopt just for an empty URL, which was ruled out above, so there is a
  // value to dereference.
  return engine::Files().Exists(*GetFilePath(url));
}

engine::Task<std::optional<std::string>> FileDownloader::Download(std::string url, ProgressCallback progressCallback) {
  return DownloadAtMost(std::move(url), std::numeric_limits<std::uint64_t>::max(), std::move(progressCallback));
}

engine::Task<std::optional<std::string>> FileDownloader::DownloadAtMost(std::string url, std::uint64_t maxBytes,
                                                                        ProgressCallback progressCallback) {
  if (url.empty()) {
    LogUrlMissing();
    co_return std::nullopt;
  }
  std::error_code error;
  if (url.starts_with('/')) {
    // A local path is returned unchanged, neither copied into the cache nor measured against
    // maxBytes. The error_code overload makes a failed lookup read as "not a file" instead of
    // throwing.
    if (std::filesystem::is_regular_file(url, error)) {
      LogTo(_logger->Info(), "File `" + Shown(url) + "` is already a local path");
      co_return url;
    }
    LogTo(_logger->Error(), "File `" + Shown(url) + "` is already a local path, but it does not exist");
    co_return std::nullopt;
  }
  const std::string path = *GetFilePath(url);
  LogTo(_logger->Info(), "File `" + Shown(url) + "` cached path is `" + path + "`");
  if (engine::Files().Exists(path)) {
    LogTo(_logger->Info(), "File `" + Shown(url) + "` is cached");
    co_return path;
  }
  LogTo(_logger->Info(), "File `" + Shown(url) + "` is not cached. Downloading...");
  co_return co_await EnqueueDownload(std::move(url), maxBytes, std::move(progressCallback));
}

std::optional<int> FileDownloader::FailedStatus(std::string_view url) {
  // The map's std::less<> comparator lets a string_view be looked up without building a
  // std::string.
  const auto it = _failedStatuses.find(url);
  return it == _failedStatuses.end() ? std::nullopt : std::optional<int>(it->second);
}

engine::Task<> FileDownloader::WaitForSlot() {
  // Several waiters can wake on one completion, so the count is checked again after each wake:
  // with 3 slots and two waiters, one takes the freed slot and the other waits on.
  // MaxConcurrentDownloads must be at least 1, or the condition holds even with nothing active.
  while (static_cast<int>(_activeDownloads.size()) >= _settings.MaxConcurrentDownloads) {
    std::vector<engine::Task<std::optional<std::string>>> running;
    for (const auto& active : _activeDownloads) running.push_back(active->Task());
    co_await engine::WhenAny(std::move(running));
  }
}

engine::Task<std::optional<std::string>> FileDownloader::EnqueueDownload(std::string url, std::uint64_t maxBytes,
                                                                         ProgressCallback progressCallback) {
  if (const auto queued = _queuedDownloads.find(url); queued != _queuedDownloads.end()) {
    LogTo(_logger->Info(), "File `" + Shown(url) + "` is already being downloaded");
    // A joiner shares the running transfer as it was started, with the first caller's byte limit
    // and progress callback; its own are not used.
    const auto task = queued->second->Task();
    co_return co_await task;
  }
  const auto download = std::make_shared<FileDownloadTask>();
  // Registered before the first co_await, so a request for the same URL that arrives while this
  // one waits for a slot joins it.
  _queuedDownloads.emplace(url, download);

  std::optional<std::string> path;
  std::exception_ptr failure;
  try {
    co_await WaitForSlot();
    LogTo(_logger->Info(), "Starting download `" + Shown(url) + "`");
    _activeDownloads.insert(download);
    path = co_await DownloadFile(url, maxBytes, std::move(progressCallback));
  } catch (...) {
    // The exception is held until the cleanup below is done. It is rethrown to the starter alone;
    // joiners receive the still empty path, nullopt.
    failure = std::current_exception();
  }
  // Every way out frees the slot and the URL, and wakes everyone who joined.
  _activeDownloads.erase(download);
  _queuedDownloads.erase(url);
  // Completed after both erasures, so a waiter that resumes at once already sees the free slot and
  // can request the URL anew.
  download->TrySetResult(path);
  if (failure) std::rethrow_exception(failure);
  co_return path;
}

engine::Task<std::optional<std::string>> FileDownloader::DownloadFile(std::string url, std::uint64_t maxBytes,
                                                                      ProgressCallback progressCallback) {
  const DateTime start = DateTime::UtcNow();
  const std::string path = *GetFilePath(url);
  // The cap given here bounds inflated output; the request's own cap below bounds the bytes
  // received. With maxBytes at 1 MiB and default settings both are 1 MiB, while Download's
  // unlimited value leaves 64 MiB and 256 MiB. A URL ending in "a.json.gz" keeps "gz" in its cache
  // name although the file holds inflated bytes.
  CacheFileWriter cache(path, url.ends_with(".gz"), std::min(maxBytes, _settings.MaxInflatedBytes));
  std::optional<std::string> cacheError;
  // Declared after cache and cacheError, which its body sink refers to, so it is destroyed before
  // them.
  engine::WebRequest request(url);
  request.SetTimeoutSeconds(0);
  request.SetConnectTimeoutSeconds(_settings.ConnectTimeoutSeconds);
  request.SetStallTimeoutSeconds(_settings.StallTimeoutSeconds);
  request.SetMaxBodyBytes(std::min(maxBytes, _settings.MaxDownloadBytes));
  request.SetBodySink([&cache, &cacheError](std::string_view piece) {
    try {
      cache.Write(piece);
    } catch (const std::exception& error) {
      // The text is kept before rethrowing so that the code after the transfer can tell a failed
      // cache from a failed request.
      cacheError = error.what();
      throw;
    }
  });
  const engine::Task<> done = request.SendWebRequest();
  while (!request.isDone()) {
    if (progressCallback) progressCallback(static_cast<float>(request.downloadProgress()));
    // Also wake when the transfer ends, so a paused time scale cannot hold
    // a finished download.
    engine::CancellationTokenSource poll;
    co_await engine::WhenAny(std::vector<engine::Task<>>{engine::Delay(kProgressPollSeconds, poll.Token()), done});
    // Ends the delay that is left over when the transfer finished first; each round has its own
    // source because a cancelled one cannot serve the next.
    poll.Cancel();
  }
  // The loop reports before each wait, so the final progress needs this extra call.
  if (progressCallback) progressCallback(static_cast<float>(request.downloadProgress()));

  // Ticks are 100 ns, so 2,500,000 of them give 0.25 seconds.
  const double seconds = static_cast<double>((DateTime::UtcNow() - start).count()) / 1e7;
  LogTo(_logger->Info(),
        fmt::format("Downloaded `{}` {} bytes in {} seconds", Shown(url), request.downloadedBytes(), seconds));
  const auto status = request.responseCode();
  const bool delivered = request.result() == engine::WebRequestResult::Success && status >= 200 && status <= 299;
  // Commit runs just for a complete 2xx reply whose pieces were all stored. On the other paths the
  // writer is dropped uncommitted, which removes the partial file.
  if (delivered && !cacheError) {
    try {
      cache.Commit();
      _failedStatuses.erase(url);
      co_return path;
    } catch (const std::exception& error) {
      cacheError = error.what();
    }
  }
  if (cacheError) {
    // The server delivered; the cache is what failed.
    _failedStatuses.erase(url);
    LogTo(_logger->Error(), "Failed to cache file `" + Shown(url) + "` with error: " + *cacheError);
    co_return std::nullopt;
  }
  // A status above 0 means the server answered. Otherwise an older entry is erased, so a 404 from
  // an earlier attempt does not outlive a later connection failure.
  if (status > 0) {
    _failedStatuses.insert_or_assign(url, static_cast<int>(status));
  } else {
    _failedStatuses.erase(url);
  }
  const std::string message = "Failed to download `" + Shown(url) + "` with error: " + request.error();
  LogTo(status == 422 ? _logger->Error() : _logger->Info(), message);
  co_return std::nullopt;
}

}  // namespace Calmorren::FileDownloader

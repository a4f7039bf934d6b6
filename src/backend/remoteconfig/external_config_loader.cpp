#include "backend/remoteconfig/external_config_loader.h"

#include <algorithm>
#include <exception>
#include <filesystem>

#include "backend/remoteconfig/remote_config_logger.h"
#include "engine/async/awaitables.h"
#include "engine/prefs/atomic_file.h"
#include "foundation/json_serializer.h"
#include "foundation/validation_result.h"

namespace Calmorren::RemoteConfig {
namespace {

using PathSource = engine::TaskCompletionSource<std::optional<std::string>>;

engine::Task<> ForwardPath(engine::Task<std::optional<std::string>> download, PathSource target) {
  std::optional<std::string> path;
  try {
    path = co_await download;
  } catch (const std::exception&) {
    // A failed transfer is an ordinary failed attempt.
  }
  target.TrySetResult(std::move(path));
}

// The downloader's answer, or nullopt as soon as `token` is cancelled: a
// transfer cannot be stopped, but nobody waits for it any more.
engine::Task<std::optional<std::string>> UnlessCancelled(engine::Task<std::optional<std::string>> download,
                                                         engine::CancellationToken token) {
  const PathSource first;
  const auto registration = token.Register([first] { first.TrySetResult(std::nullopt); });
  ForwardPath(std::move(download), first).Forget();
  co_return co_await first.GetTask();
}

}  // namespace

double ExternalConfigRetry::DelaySeconds(int attempt) {
  return std::min(static_cast<double>(attempt) * StepSeconds, MaxSeconds);
}

bool ExternalConfigRetry::IsPermanentFailure(int status) {
  return status >= 400 && status < 500 && status != 408 && status != 429;
}

ExternalConfigLoader::ExternalConfigLoader(Logging::ILoggerFactory& loggerFactory,
                                           std::shared_ptr<FileDownloader::IFileDownloader> downloader,
                                           RemoteConfigDefinition configDefinition,
                                           std::unique_ptr<Data::IMutableDataSource<ConfigInfo>> configInfoStorage,
                                           std::shared_ptr<IRemoteConfigAnalyticsEventListener> analytics)
    : _downloader(std::move(downloader)),
      _configDefinition(std::move(configDefinition)),
      _analytics(std::move(analytics)),
      _configInfoStorage(std::move(configInfoStorage)),
      _logger(GetRemoteConfigLogger<ExternalConfigLoader>(loggerFactory)) {}

ExternalConfigLoader::~ExternalConfigLoader() { CancelRunningDownload(); }

ConfigInfo ExternalConfigLoader::CurrentConfigInfo() {
  return _configInfoStorage->Load().Result.value_or(ConfigInfo{});
}

ConfigRecord ExternalConfigLoader::Get() {
  if (_config) return _config;
  const ConfigInfo info = CurrentConfigInfo();
  if (!info._url || info._url->empty()) return nullptr;
  const std::optional<std::string> path = CachedPath(*info._url);
  if (!path) return nullptr;
  _config = ConvertFile(RemoteConfigSource::Cached, *path, *info._url);
  return _config;
}

std::optional<std::string> ExternalConfigLoader::CachedPath(const std::string& url) {
  std::optional<std::string> path = _downloader->GetFilePath(url);
  std::error_code error;
  if (!path || !std::filesystem::exists(*path, error)) return std::nullopt;
  return path;
}

void ExternalConfigLoader::CancelRunningDownload() {
  if (!_running) return;
  // Out of the fields first: cancelling resumes the old download at once,
  // and it must find itself no longer running.
  RunningDownload previous = std::move(*_running);
  _running.reset();
  previous.cancellation.Cancel();
}

engine::Task<DownloadResult> ExternalConfigLoader::Download(ConfigInfo configInfo) {
  if (!configInfo._url || configInfo._url->empty()) co_return DownloadResult::DownloadFailed;
  const std::string url = *configInfo._url;
  const std::string typeName = _configDefinition.ConfigType().FullName();
  // The record of the stored url counts only while its file is still in
  // the cache; otherwise the same url is fetched again.
  if (url == CurrentConfigInfo()._url && CachedPath(url)) co_return DownloadResult::NoDataChanges;

  if (_running) {
    if (_running->url == url) {
      LogTo(_logger->Info(), "Already downloading " + typeName + " from " + url + ", waiting for completion");
      const engine::Task<DownloadResult> running = _running->completion.GetTask();
      co_return co_await running;
    }
    LogTo(_logger->Info(),
          "Cancelling previous download of " + typeName + " from " + _running->url + ". Starting new one from " + url);
    CancelRunningDownload();
  }

  _running.emplace();
  _running->id = ++_lastDownloadId;
  _running->url = url;
  const std::uint64_t id = _running->id;
  const engine::TaskCompletionSource<DownloadResult> completion = _running->completion;
  const DownloadResult result = co_await ProcessConfig(std::move(configInfo), _running->cancellation.Token());
  completion.TrySetResult(result);
  if (_running && _running->id == id) _running.reset();
  co_return result;
}

engine::Task<DownloadResult> ExternalConfigLoader::ProcessConfig(ConfigInfo configInfo,
                                                                 engine::CancellationToken token) {
  if (token.IsCancellationRequested()) co_return DownloadResult::Cancelled;
  const std::string url = *configInfo._url;
  const std::optional<std::string> path = co_await DownloadWithRetries(url, token);
  if (token.IsCancellationRequested()) co_return DownloadResult::Cancelled;
  if (!path) co_return DownloadResult::DownloadFailed;
  ConfigRecord record = ConvertFile(RemoteConfigSource::Remote, *path, url);
  if (!record) co_return DownloadResult::ValidationFailed;
  if (!IsValid(RemoteConfigSource::Remote, record, url)) co_return DownloadResult::ValidationFailed;
  if (token.IsCancellationRequested()) co_return DownloadResult::Cancelled;
  _config = std::move(record);
  Calmorren::Data::LogIfSaveFailed(_configInfoStorage->Save(configInfo), "External configuration index");
  co_return DownloadResult::DataUpdated;
}

engine::Task<std::optional<std::string>> ExternalConfigLoader::DownloadWithRetries(std::string url,
                                                                                   engine::CancellationToken token) {
  const std::string typeName = _configDefinition.ConfigType().FullName();
  for (int attempt = 1;; ++attempt) {
    LogTo(_logger->Info(), "Downloading " + typeName + " from " + url);
    std::optional<std::string> path = co_await UnlessCancelled(_downloader->Download(url, nullptr), token);
    if (token.IsCancellationRequested()) co_return std::nullopt;
    if (path && !path->empty()) co_return path;

    const std::string message = typeName + " downloading failed";
    if (_analytics) _analytics->OnConfigLoadFailed(RemoteConfigSource::Remote, message, url);
    LogTo(_logger->Info(), message);
    if (const std::optional<int> status = _downloader->FailedStatus(url);
        status && ExternalConfigRetry::IsPermanentFailure(*status)) {
      LogTo(_logger->Warning(),
            "Not retrying " + typeName + " from " + url + ": the server answered " + std::to_string(*status));
      co_return std::nullopt;
    }
    try {
      co_await engine::Delay(ExternalConfigRetry::DelaySeconds(attempt), engine::DelayType::Scaled, token);
    } catch (const engine::OperationCanceledException&) {
      co_return std::nullopt;
    }
  }
}

ConfigRecord ExternalConfigLoader::ConvertFile(std::string_view source, const std::string& path,
                                               const std::string& url) {
  std::string failure;
  try {
    const std::optional<Serialization::Json> json = Serialization::JsonSerializer::Parse(engine::ReadWholeFile(path));
    if (json) {
      if (ConfigRecord record = _configDefinition.Traits().FromJson(*json)) return record;
    }
    failure = "the file holds no record";
  } catch (const std::exception& error) {
    failure = error.what();
  }
  const std::string message = _configDefinition.ConfigType().FullName() + " deserialization failed: " + failure;
  if (_analytics) _analytics->OnConfigValidationFailed(source, message, url);
  LogTo(_logger->Error(), message);
  return nullptr;
}

bool ExternalConfigLoader::IsValid(std::string_view source, const ConfigRecord& record, const std::string& url) {
  const auto validation = _configDefinition.Traits().Validate(record.get());
  if (!validation || !validation->IsError()) return true;
  const std::string message =
      Validation::ValidationFailureText(_configDefinition.ConfigType().ShortName(), *validation);
  if (_analytics) _analytics->OnConfigValidationFailed(source, message, url);
  LogTo(_logger->Error(), message);
  return false;
}

}  // namespace Calmorren::RemoteConfig

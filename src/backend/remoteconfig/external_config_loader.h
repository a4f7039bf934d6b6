#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "backend/remoteconfig/i_external_config_loader.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/cancellation.h"
#include "foundation/data_source.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/logger_factory.h"

namespace Calmorren::RemoteConfig {

// Retry pauses: attempt n waits min(n, 120) seconds of scaled frame time.
struct ExternalConfigRetry {
  static constexpr double StepSeconds = 1.0;
  static constexpr double MaxSeconds = 120.0;
  static double DelaySeconds(int attempt);
  // A client error that asking again cannot mend (404, 403, ...); request
  // time-outs and rate limits are worth another try.
  static bool IsPermanentFailure(int status);
};

// The download a loader is running: callers of the same url join it.
struct RunningDownload {
  std::uint64_t id = 0;
  std::string url;
  engine::TaskCompletionSource<DownloadResult> completion;
  engine::CancellationTokenSource cancellation;
};

// One record type served from a file hosted elsewhere. A second request
// for the url being downloaded joins it; a request for another url cancels
// it. The stored ConfigInfo changes only once a downloaded file converted
// and validated, so a url that failed is tried again on the next apply.
// The downloader must outlive the loader; destroying the loader cancels
// its running download.
class ExternalConfigLoader final : public IExternalConfigLoader {
 public:
  ExternalConfigLoader(Logging::ILoggerFactory& loggerFactory,
                       std::shared_ptr<FileDownloader::IFileDownloader> downloader,
                       RemoteConfigDefinition configDefinition,
                       std::unique_ptr<Data::IMutableDataSource<ConfigInfo>> configInfoStorage,
                       std::shared_ptr<IRemoteConfigAnalyticsEventListener> analytics);
  ~ExternalConfigLoader() override;
  ExternalConfigLoader(const ExternalConfigLoader&) = delete;
  ExternalConfigLoader& operator=(const ExternalConfigLoader&) = delete;

  ConfigRecord Get() override;
  engine::Task<DownloadResult> Download(ConfigInfo configInfo) override;
  [[nodiscard]] ConfigInfo CurrentConfigInfo() override;

 private:
  engine::Task<DownloadResult> ProcessConfig(ConfigInfo configInfo, engine::CancellationToken token);
  engine::Task<std::optional<std::string>> DownloadWithRetries(std::string url, engine::CancellationToken token);
  ConfigRecord ConvertFile(std::string_view source, const std::string& path, const std::string& url);
  bool IsValid(std::string_view source, const ConfigRecord& record, const std::string& url);
  // The cache path of the url while a file is there.
  std::optional<std::string> CachedPath(const std::string& url);
  void CancelRunningDownload();

  std::shared_ptr<FileDownloader::IFileDownloader> _downloader;
  RemoteConfigDefinition _configDefinition;
  std::shared_ptr<IRemoteConfigAnalyticsEventListener> _analytics;
  std::unique_ptr<Data::IMutableDataSource<ConfigInfo>> _configInfoStorage;
  std::shared_ptr<Logging::ILogger<ExternalConfigLoader>> _logger;
  ConfigRecord _config;
  std::optional<RunningDownload> _running;
  std::uint64_t _lastDownloadId = 0;
};

}  // namespace Calmorren::RemoteConfig

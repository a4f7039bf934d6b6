#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/i_remote_config_provider.h"
#include "backend/api/remote_config_registry.h"
#include "backend/remoteconfig/i_external_config_loader.h"
#include "backend/remoteconfig/remote_config_processor.h"
#include "engine/async/completion_source.h"
#include "engine/runtime/cancellation.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"

namespace Calmorren::RemoteConfig {

// The one IRemoteConfigProvider of the SDK host. The cached document is
// taken whole when it is usable, else the built-in one (never merged). The
// cache holds the exact processed text of the last applied document.
class RemoteConfigProvider : public IRemoteConfigProvider {
 public:
  RemoteConfigProvider(Logging::ILoggerFactory& loggerFactory, std::shared_ptr<const RemoteConfigRegistry> registry,
                       std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
                       std::shared_ptr<Data::IDataSource<std::string>> defaultConfigProvider,
                       std::shared_ptr<Data::IMutableDataSource<std::string>> cachedConfigProvider);
  ~RemoteConfigProvider() override;
  RemoteConfigProvider(const RemoteConfigProvider&) = delete;
  RemoteConfigProvider& operator=(const RemoteConfigProvider&) = delete;

  engine::Task<> FetchedConfigAppliedTask() override { return _applyCompletion.GetTask(); }
  void Initialize() override;
  ConfigRecord GetRecord(const ConfigType& type) override;
  ConfigRecord GetBuiltInRecord(const ConfigType& type) override;
  void HandleFetchedConfig(const std::optional<std::string>& json) override;
  [[nodiscard]] engine::Subscription SubscribeConfigFetched(std::function<void()> handler) override;
  void ApplyFetchedConfig() override;
  ConfigUpdatedEvent& ConfigUpdated() override { return configUpdated_; }
  ConfigUpdatedForTypeEvent& ConfigUpdatedForType() override { return configUpdatedForType_; }
  void RegisterAnalyticsEventListener(std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) override;

  [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
  // The pending fetched document, as processed.
  [[nodiscard]] const std::optional<std::string>& FetchedJson() const { return _fetchedJson; }

 protected:
  // Applied to every document (cached, built-in, fetched) before it is
  // processed. May throw: the document then counts as invalid.
  virtual std::string ProcessJson(const std::string& json) { return json; }

  // The records from the cached document, else the built-in one, with the
  // loaders updated without forcing.
  void LoadFromStorage();
  void RaiseUpdatedForEveryType();

 private:
  using InvalidAction = void (RemoteConfigProvider::*)();

  std::optional<ProcessedConfigs> LoadConfigs(Data::IDataSource<std::string>& source, InvalidAction onInvalid);
  RemoteConfigResult<ProcessedConfigs> Process(const std::optional<std::string>& json, bool validate,
                                               std::string* processedText);
  void DeleteCachedConfig();
  void UpdateLoaders(const ConfigMap<ConfigInfo>& configInfos, bool force);
  engine::Task<> DownloadExternal(engine::CancellationToken destroyed, IExternalConfigLoader& loader, ConfigInfo info,
                                  ConfigType type, bool force);
  void ReportValidationFailed(const std::string& message);

  std::shared_ptr<Logging::ILogger<RemoteConfigProvider>> _logger;
  RemoteConfigProcessor _processor;
  std::shared_ptr<IExternalConfigLoaderFactory> _loaderFactory;
  std::shared_ptr<Data::IDataSource<std::string>> _defaultConfigProvider;
  std::shared_ptr<Data::IMutableDataSource<std::string>> _cachedConfigProvider;
  std::vector<std::pair<ConfigType, std::unique_ptr<IExternalConfigLoader>>> _configLoaders;
  engine::TaskCompletionSource<> _fetchCompletion;
  engine::TaskCompletionSource<> _applyCompletion;
  std::optional<std::string> _fetchedJson;
  ProcessedConfigs _fetched;
  ConfigMap<ConfigRecord> _configs;
  std::optional<ConfigMap<ConfigRecord>> _builtInConfigs;
  bool _isInitialized = false;
  std::shared_ptr<IRemoteConfigAnalyticsEventListener> _analytics;
  engine::Event<> configFetched_;
  ConfigUpdatedEvent configUpdated_;
  ConfigUpdatedForTypeEvent configUpdatedForType_;
  // Expires first on destruction, so download tasks that end while the
  // loaders are torn down raise nothing.
  // Cancelled in the destructor: a download that ends later raises nothing.
  engine::CancellationTokenSource destroyed_;
};

}  // namespace Calmorren::RemoteConfig

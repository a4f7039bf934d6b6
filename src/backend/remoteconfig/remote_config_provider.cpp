/*
 * Serves configuration records from the document in force and takes a newly fetched document
 * through two stages. Initialize loads the cached or built-in text; HandleFetchedConfig checks a
 * new one and holds it as pending; ApplyFetchedConfig saves it, puts it in force and raises the
 * update events. Each text passes through Process, which runs the ProcessJson hook before the
 * processor. Records hosted elsewhere come from loaders kept per type, whose downloads raise the
 * per-type event themselves.
 */
#include "backend/remoteconfig/remote_config_provider.h"

#include <exception>
#include <stdexcept>

#include "backend/remoteconfig/remote_config_logger.h"
#include "engine/crypto/sha256.h"
#include "foundation/http/http_logging.h"

namespace Calmorren::RemoteConfig {

RemoteConfigProvider::RemoteConfigProvider(Logging::ILoggerFactory& loggerFactory,
                                           std::shared_ptr<const RemoteConfigRegistry> registry,
                                           std::shared_ptr<IExternalConfigLoaderFactory> loaderFactory,
                                           std::shared_ptr<Data::IDataSource<std::string>> defaultConfigProvider,
                                           std::shared_ptr<Data::IMutableDataSource<std::string>> cachedConfigProvider)
    : _logger(GetRemoteConfigLogger<RemoteConfigProvider>(loggerFactory)),
      _processor(std::move(registry)),
      _loaderFactory(std::move(loaderFactory)),
      _defaultConfigProvider(std::move(defaultConfigProvider)),
      _cachedConfigProvider(std::move(cachedConfigProvider)) {}

RemoteConfigProvider::~RemoteConfigProvider() {
  destroyed_.Cancel();
  _configLoaders.clear();
}

void RemoteConfigProvider::Initialize() {
  if (_isInitialized) return;
  // Set before loading, so a call that comes back in during the load neither throws in GetRecord
  // nor loads twice.
  _isInitialized = true;
  LoadFromStorage();
}

void RemoteConfigProvider::LoadFromStorage() {
  // Read again on demand: the document processing may have changed.
  _builtInConfigs.reset();
  std::optional<ProcessedConfigs> loaded =
      LoadConfigs(*_cachedConfigProvider, &RemoteConfigProvider::DeleteCachedConfig);
  if (!loaded) loaded = LoadConfigs(*_defaultConfigProvider, nullptr);
  if (!loaded) {
    _configs = {};
    return;
  }
  _configs = std::move(loaded->Configs);
  UpdateLoaders(loaded->ConfigInfos, false);
}

void RemoteConfigProvider::DeleteCachedConfig() {
  LogTo(_logger->Error(), "Cached config is invalid or corrupted. Deleting it.");
  Calmorren::Data::LogIfSaveFailed(_cachedConfigProvider->Save(std::nullopt), "Cached remote configuration");
}

std::optional<ProcessedConfigs> RemoteConfigProvider::LoadConfigs(Data::IDataSource<std::string>& source,
                                                                  InvalidAction onInvalid) {
  const Data::ActionResult<std::string> loaded = source.Load();
  if (loaded.IsError()) {
    LogTo(_logger->Error(), "Load failed with the error code: " + std::to_string(loaded.ErrorCode));
    return std::nullopt;
  }
  if (!loaded.Result || loaded.Result->empty()) return std::nullopt;
  RemoteConfigResult<ProcessedConfigs> processed = Process(loaded.Result, false, nullptr);
  if (!processed.IsError()) return std::move(processed.Value);
  // Runs when the text was read but not accepted; a failed read returns earlier and leaves the
  // cache as it is.
  if (onInvalid) (this->*onInvalid)();
  LogTo(_logger->Error(), *processed.ErrorMessage);
  return std::nullopt;
}

// json must hold a value; the callers test that first. Cached text went through ProcessJson before
// it was saved and goes through it again here, so an override must accept its own output.
RemoteConfigResult<ProcessedConfigs> RemoteConfigProvider::Process(const std::optional<std::string>& json,
                                                                   bool validate, std::string* processedText) {
  std::string text;
  try {
    text = ProcessJson(*json);
  } catch (const std::exception& error) {
    return RemoteConfigResult<ProcessedConfigs>::Error(error.what());
  }
  RemoteConfigResult<ProcessedConfigs> result = _processor.ProcessConfigs(text, validate);
  if (processedText) *processedText = std::move(text);
  return result;
}

ConfigRecord RemoteConfigProvider::GetRecord(const ConfigType& type) {
  if (!_isInitialized)
    throw std::logic_error("The Host instance must be initialized before use. Call host.Initialize() first.");
  // A record of the document wins over a loader for the same type. A null entry also ends the
  // search, so an optional record that a newer document lacks isn't answered by a loader left from
  // an older one.
  if (const ConfigRecord* record = _configs.Find(type)) return *record;
  for (const auto& [loaderType, loader] : _configLoaders)
    if (loaderType == type) return loader->Get();
  if (!_processor.RegisteredConfigs().Find(type)) {
    LogTo(_logger->Error(),
          "Config of type " + type.ShortName() +
              " was requested, but no config definition was registered for it. To retrieve the config, mark it "
              "with the `[RemoteConfig(Key = \"config_key\")]` attribute so the corresponding config definition "
              "will be registered automatically.");
  }
  return nullptr;
}

ConfigRecord RemoteConfigProvider::GetBuiltInRecord(const ConfigType& type) {
  if (!_builtInConfigs) {
    // Filled with an empty map first: a failed or empty load is remembered too, and isn't tried
    // again until LoadFromStorage resets it.
    _builtInConfigs.emplace();
    const Data::ActionResult<std::string> loaded = _defaultConfigProvider->Load();
    if (!loaded.IsError() && loaded.Result && !loaded.Result->empty()) {
      RemoteConfigResult<ProcessedConfigs> processed = Process(loaded.Result, false, nullptr);
      // Only direct records are kept, so a type the built-in document merely points at gives null.
      if (!processed.IsError()) _builtInConfigs = std::move(processed.Value.Configs);
    }
  }
  const ConfigRecord* record = _builtInConfigs->Find(type);
  return record ? *record : nullptr;
}

void RemoteConfigProvider::ReportValidationFailed(const std::string& message) {
  if (_analytics) _analytics->OnConfigValidationFailed(RemoteConfigSource::Remote, message, std::nullopt);
}

void RemoteConfigProvider::HandleFetchedConfig(const std::optional<std::string>& json) {
  if (!json) {
    ReportValidationFailed("Fetched config is null");
    LogTo(_logger->Error(), "Fetched config is null");
    return;
  }
  if (auto* info = _logger->Info()) info->Log("Fetched config: " + Http::MaskCredentials(*json, "application/json"));
  std::string processedText;
  RemoteConfigResult<ProcessedConfigs> processed = Process(json, true, &processedText);
  if (processed.IsError()) {
    ReportValidationFailed(*processed.ErrorMessage);
    LogTo(_logger->Error(), "Fetched config validation failed: " + *processed.ErrorMessage);
    return;
  }
  // A rejected document returns earlier and leaves any pending one untouched. An accepted one
  // replaces a pending document that was not applied yet.
  _fetchedJson = std::move(processedText);
  _fetched = std::move(processed.Value);
  _fetchCompletion.TrySetResult();
  // A finished apply belongs to the previous document; the fresh source makes tasks taken from now
  // on wait for the next ApplyFetchedConfig.
  if (_applyCompletion.IsCompleted()) _applyCompletion = {};
  configFetched_.Raise();
}

engine::Subscription RemoteConfigProvider::SubscribeConfigFetched(std::function<void()> handler) {
  engine::Subscription subscription(configFetched_, handler);
  // The fetch completion is never reset, so once a first document was accepted each later
  // subscriber is called at once, even after that document was applied.
  if (_fetchCompletion.IsCompleted()) handler();
  return subscription;
}

void RemoteConfigProvider::ApplyFetchedConfig() {
  if (!_fetchedJson) return;
  const Data::ActionResult<> saved = _cachedConfigProvider->Save(_fetchedJson);
  // A failed save doesn't stop the apply: the document comes into force for this run, but the next
  // start reads whatever the cache then holds.
  if (saved.IsError()) {
    const std::string message = "Save failed with the error code: " + std::to_string(saved.ErrorCode);
    if (_analytics) _analytics->OnConfigSaveFailed(message);
    LogTo(_logger->Error(), message);
  } else if (_analytics) {
    _analytics->OnConfigSaved(engine::crypto::Sha256HexLower(*_fetchedJson));
  }
  // Forced, because the types in ConfigInfos aren't in the new _configs and
  // RaiseUpdatedForEveryType passes them by; their event comes from the download.
  UpdateLoaders(_fetched.ConfigInfos, true);
  _configs = std::move(_fetched.Configs);
  _applyCompletion.TrySetResult();
  _fetchedJson.reset();
  _fetched = {};
  RaiseUpdatedForEveryType();
}

void RemoteConfigProvider::RaiseUpdatedForEveryType() {
  // A copy: a handler may read records while the event runs.
  const ConfigMap<ConfigRecord> inForce = _configs;
  for (const auto& [type, record] : inForce) configUpdatedForType_.Raise(type);
  configUpdated_.Raise();
}

void RemoteConfigProvider::UpdateLoaders(const ConfigMap<ConfigInfo>& configInfos, bool force) {
  for (const auto& [type, info] : configInfos) {
    const RemoteConfigDefinition* definition = _processor.RegisteredConfigs().Find(type);
    if (!definition) continue;
    IExternalConfigLoader* loader = nullptr;
    for (const auto& [loaderType, known] : _configLoaders)
      if (loaderType == type) loader = known.get();
    // The loader lives on the heap, so the reference held by a running download stays valid when
    // the vector grows.
    if (!loader) loader = _configLoaders.emplace_back(type, _loaderFactory->Create(*definition)).second.get();
    DownloadExternal(destroyed_.Token(), *loader, info, type, force).Forget();
  }
}

engine::Task<> RemoteConfigProvider::DownloadExternal(engine::CancellationToken destroyed,
                                                      IExternalConfigLoader& loader, ConfigInfo info, ConfigType type,
                                                      bool force) {
  // Parameters taken by value live in the coroutine, so the token can still be read after the
  // provider is gone; members are touched only after that check.
  const DownloadResult result = co_await loader.Download(std::move(info));
  if (destroyed.IsCancellationRequested()) co_return;
  if (result == DownloadResult::DataUpdated || force) configUpdatedForType_.Raise(type);
}

void RemoteConfigProvider::RegisterAnalyticsEventListener(
    std::shared_ptr<IRemoteConfigAnalyticsEventListener> listener) {
  _analytics = listener;
  _loaderFactory->RegisterAnalyticsEventListener(std::move(listener));
}

}  // namespace Calmorren::RemoteConfig

/*
 * Supplies the objects a provider is built from, so that a test can create one, or several in a
 * row, with MakeProvider. The built-in document is held in memory, while the cache and the
 * downloads live in a scratch data folder; the log and the listener record what happened for later
 * checks. Several members are initialised from earlier ones, so their declaration order matters.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "backend/api/remote_config_data_source.h"
#include "backend/remoteconfig/external_config_loader_factory.h"
#include "backend/remoteconfig/remote_config_provider.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/downloader/file_downloader.h"
#include "foundation/memory_data_sources.h"
#include "foundation/persistent_data_source.h"
#include "test_records.h"

namespace Calmorren::RemoteConfig::Testing {

// Tests rely on max_lives 5 and start_coins 200 as the signs that the built-in document is in
// force.
inline const std::string kBuiltIn =
    R"({"lives":{"max_lives":5,"regeneration_time":1800},"coins":{"start_coins":200},)"
    R"("configs":{"localizations":{"url":"resources://BuiltInConfigs/localizations"}}})";

// A provider over a built-in document held in memory and the real cache
// file in a scratch persistent data folder.
template <class Provider = RemoteConfigProvider>
class ProviderFixture {
 public:
  explicit ProviderFixture(std::optional<std::string> builtIn = kBuiltIn)
      : builtIn_(std::make_shared<Data::InMemoryDataSource<std::string>>(std::move(builtIn))) {
    loggers_.Settings().SetLogLevel(Logging::LogLevel::Info);
  }

  std::shared_ptr<Provider> MakeProvider() {
    // Providers made by one fixture share the cache and the listener, so a later one reads what an
    // earlier one wrote, as after a restart.
    auto provider = std::make_shared<Provider>(loggers_, registry_, loaderFactory_, builtIn_, cache_);
    provider->RegisterAnalyticsEventListener(listener_);
    return provider;
  }
  [[nodiscard]] std::filesystem::path CachePath() const {
    return folder_.path() / "RemoteConfig" / "RemoteConfig.json";
  }

  // Declared first so that the folder exists before downloader_ takes its path, and is destroyed
  // after the members that use it.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  Logging::LoggerFactory loggers_;
  std::shared_ptr<RemoteConfigRegistry> registry_ = MakeRegistry();
  std::shared_ptr<FileDownloader::FileDownloader> downloader_ =
      std::make_shared<FileDownloader::FileDownloader>(&loggers_, folder_.path() / "FileDownloader");
  std::shared_ptr<ExternalConfigLoaderFactory> loaderFactory_ =
      std::make_shared<ExternalConfigLoaderFactory>(downloader_, loggers_);
  std::shared_ptr<Data::InMemoryDataSource<std::string>> builtIn_;
  // This relative path must name the same file as CachePath, which tests use to read the cache
  // directly.
  std::shared_ptr<Data::PersistentRawDataSource> cache_ =
      std::make_shared<Data::PersistentRawDataSource>("RemoteConfig/RemoteConfig.json", std::nullopt);
  std::shared_ptr<RecordingListener> listener_ = std::make_shared<RecordingListener>();
};

}  // namespace Calmorren::RemoteConfig::Testing

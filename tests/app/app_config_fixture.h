/*
 * Builds a working remote configuration provider for tests from real parts: the game's
 * registrations, a loader over a file downloader, a built-in document held in memory and a
 * persistent cache. The members are wired together in declaration order, and MakeProvider joins
 * them into an initialized provider.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/remote_config_registrars.h"
#include "backend/remoteconfig/external_config_loader_factory.h"
#include "backend/remoteconfig/remote_config_provider.h"
#include "engine/prefs/scoped_data_folder.h"
#include "engine/runtime/log.h"
#include "engine/runtime/player_loop.h"
#include "foundation/downloader/file_downloader.h"
#include "foundation/logger_factory.h"
#include "foundation/memory_data_sources.h"
#include "foundation/persistent_data_source.h"
#include "foundation/resource_text.h"

namespace app::testing {

// A real provider over the game's registrations and a built-in document
// (the shipped "RemoteConfig" unless given), in a scratch data folder.
class AppConfigFixture {
 public:
  // The default document is loaded anew for each fixture; pass nullopt to run with no built-in
  // document.
  explicit AppConfigFixture(std::optional<std::string> builtIn = Calmorren::Data::LoadResourceText("RemoteConfig"))
      : builtIn_(std::make_shared<Calmorren::Data::InMemoryDataSource<std::string>>(std::move(builtIn))) {
    RegisterGameRemoteConfigs(*registry_);
  }

  // Every call makes a new provider over the same registry, built-in document and cache, so a
  // later one starts from whatever the cache then holds.
  std::shared_ptr<Calmorren::RemoteConfig::RemoteConfigProvider> MakeProvider() {
    auto provider = std::make_shared<Calmorren::RemoteConfig::RemoteConfigProvider>(loggers_, registry_, loaderFactory_,
                                                                                    builtIn_, cache_);
    provider->Initialize();
    return provider;
  }

  // Declared first, so the scratch folder exists before the members that use it and is destroyed
  // after them.
  engine::testing::ScopedDataFolder folder_;
  engine::LogCapture log_;
  engine::PlayerLoop loop_;
  Calmorren::Logging::LoggerFactory loggers_;
  std::shared_ptr<Calmorren::RemoteConfig::RemoteConfigRegistry> registry_ =
      std::make_shared<Calmorren::RemoteConfig::RemoteConfigRegistry>();
  // Takes the address of `loggers_` and a path under `folder_`, so both must stay declared above
  // it, and the downloader must not be used once the fixture is gone.
  std::shared_ptr<Calmorren::FileDownloader::FileDownloader> downloader_ =
      std::make_shared<Calmorren::FileDownloader::FileDownloader>(&loggers_, folder_.path() / "FileDownloader");
  std::shared_ptr<Calmorren::RemoteConfig::ExternalConfigLoaderFactory> loaderFactory_ =
      std::make_shared<Calmorren::RemoteConfig::ExternalConfigLoaderFactory>(downloader_, loggers_);
  std::shared_ptr<Calmorren::Data::InMemoryDataSource<std::string>> builtIn_;
  std::shared_ptr<Calmorren::Data::PersistentRawDataSource> cache_ =
      std::make_shared<Calmorren::Data::PersistentRawDataSource>("RemoteConfig/RemoteConfig.json", std::nullopt);
};

}  // namespace app::testing

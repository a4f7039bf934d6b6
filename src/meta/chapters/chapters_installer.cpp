/*
 * Wires the chapter services into the container as a chain. The registry and the loader feed the
 * level config provider, Chapters joins that provider with its chapter-set sources, and the
 * catalogue draws on Chapters and the built-in levels. The starter and the catalogue resolve the
 * same singleton Chapters, so the start-up load fills the instance the catalogue asks.
 */
#include "meta/chapters/chapters_installer.h"

#include <string>
#include <utility>

#include "backend/api/i_remote_config_provider.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/logger_factory.h"
#include "foundation/resources_data_source.h"
#include "meta/chapters/chapters_starter.h"
#include "meta/chapters/fetched_config_data_source.h"
#include "meta/chapters/pack_level_catalogue.h"

namespace meta::chapters {
namespace {

using Calmorren::Logging::ILoggerFactory;
using engine::di::IObjectResolver;
using engine::di::Lifetime;
using engine::di::Ref;
template <class T>
using Source = Calmorren::Data::IDataSource<T>;

constexpr const char* kBuiltInChapterSet = "BuiltInLevels/config";

}  // namespace

// The factory is taken by value because it moves into a registration lambda that is used after
// Install has returned.
void ChaptersInstaller::Install(engine::di::IContainerBuilder& builder, CatalogueFactory builtInCatalogue) {
  // A singleton, so that the loader and the level config providers share one registry.
  builder.Register<LevelPackRegistry>(Lifetime::Singleton).As<ILevelPackRegistry>();
  builder
      .Register<LevelPackLoader, Calmorren::FileDownloader::IFileDownloader, Ref<ILoggerFactory>, ILevelPackRegistry,
                Calmorren::Data::IMutableDataSource<ChaptersData>, Ref<level::LevelConfigValidator>>(
          Lifetime::Singleton)
      .As<ILevelPackLoader>();
  builder.Register<LevelConfigConverter, Ref<ILoggerFactory>>(Lifetime::Scoped).As<ILevelConfigConverter>();
  builder
      .Register<LevelConfigProvider, ILevelPackRegistry, ILevelConfigConverter, ILevelPackLoader, Ref<ILoggerFactory>>(
          Lifetime::Scoped)
      .As<ILevelConfigProvider>();
  builder
      .RegisterFactory<Chapters>(
          Lifetime::Singleton,
          [](IObjectResolver& r) {
            // The order of the types in this list sets the order of the lambda's parameters:
            // loggers, provider, remoteConfig, remoteDefault, chaptersData. Change both together.
            return engine::di::MakeBorrowing<Chapters, Ref<ILoggerFactory>, ILevelConfigProvider,
                                             Calmorren::RemoteConfig::IRemoteConfigProvider, Source<ChapterSetConfig>,
                                             Calmorren::Data::IMutableDataSource<ChaptersData>>(
                r, [](auto& loggers, auto provider, auto remoteConfig, auto remoteDefault, auto chaptersData) {
                  // The remote record is wrapped so that LoadAsync waits for a fetched
                  // configuration to be applied, while Load returns the record in force at once.
                  // Chapters races the first against its delay and uses the second for the cached
                  // set.
                  return Chapters(loggers, std::move(provider),
                                  std::make_shared<FetchedConfigDataSource<ChapterSetConfig>>(std::move(remoteConfig),
                                                                                              std::move(remoteDefault)),
                                  std::make_shared<Calmorren::Data::ResourcesDataSource<ChapterSetConfig>>(
                                      kBuiltInChapterSet, std::nullopt),
                                  std::move(chaptersData));
                });
          })
      .As<IChapters>();
  builder
      .RegisterFactory<PackLevelCatalogue>(
          Lifetime::Singleton,
          [builtInCatalogue = std::move(builtInCatalogue)](IObjectResolver& r) {
            // The inner lambda captures the resolver and the catalogue factory by reference, so it
            // must run before this factory returns. The built-in catalogue is created there and
            // not during Install, so it can resolve services that are registered later.
            return engine::di::MakeBorrowing<PackLevelCatalogue, IChapters, meta::IUserProgression,
                                             Ref<level::LevelConfigValidator>>(r, [&](auto chapters, auto progression,
                                                                                      const auto& validator) {
              return PackLevelCatalogue(std::move(chapters), builtInCatalogue(r), std::move(progression), validator);
            });
          })
      .As<level::IChapterService>();
  builder
      .RegisterFactory<ChaptersStarter>(Lifetime::Singleton,
                                        [](IObjectResolver& r) {
                                          // With kLevelsAhead at 50 and a real level of 12, the
                                          // starter asks for packs up to level 62.
                                          return std::make_shared<ChaptersStarter>(r.Resolve<IChapters>(),
                                                                                   r.Resolve<meta::IUserProgression>(),
                                                                                   kLevelsAhead);
                                        })
      .As<engine::di::IAsyncStartable>();
}

}  // namespace meta::chapters

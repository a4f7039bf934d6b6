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

constexpr const char* kBuiltInChapterSet = "BuiltInLevels/config";

}  // namespace

void ChaptersInstaller::Install(engine::di::IContainerBuilder& builder, CatalogueFactory builtInCatalogue) {
  builder.Register<LevelPackRegistry>(Lifetime::Singleton).As<ILevelPackRegistry>();
  builder
      .RegisterFactory<LevelPackLoader>(Lifetime::Singleton,
                                        [](IObjectResolver& r) {
                                          return std::make_shared<LevelPackLoader>(
                                              r.Resolve<Calmorren::FileDownloader::IFileDownloader>(),
                                              *r.Resolve<ILoggerFactory>(), r.Resolve<ILevelPackRegistry>(),
                                              r.Resolve<Calmorren::Data::IMutableDataSource<ChaptersData>>(),
                                              *r.Resolve<level::LevelConfigValidator>());
                                        })
      .As<ILevelPackLoader>();
  builder
      .RegisterFactory<LevelConfigConverter>(
          Lifetime::Scoped,
          [](IObjectResolver& r) { return std::make_shared<LevelConfigConverter>(*r.Resolve<ILoggerFactory>()); })
      .As<ILevelConfigConverter>();
  builder
      .RegisterFactory<LevelConfigProvider>(Lifetime::Scoped,
                                            [](IObjectResolver& r) {
                                              return std::make_shared<LevelConfigProvider>(
                                                  r.Resolve<ILevelPackRegistry>(), r.Resolve<ILevelConfigConverter>(),
                                                  r.Resolve<ILevelPackLoader>(), *r.Resolve<ILoggerFactory>());
                                            })
      .As<ILevelConfigProvider>();
  builder
      .RegisterFactory<Chapters>(Lifetime::Singleton,
                                 [](IObjectResolver& r) {
                                   auto remote = std::make_shared<FetchedConfigDataSource<ChapterSetConfig>>(
                                       r.Resolve<Calmorren::RemoteConfig::IRemoteConfigProvider>(),
                                       r.Resolve<Calmorren::Data::IDataSource<ChapterSetConfig>>());
                                   return std::make_shared<Chapters>(
                                       *r.Resolve<ILoggerFactory>(), r.Resolve<ILevelConfigProvider>(),
                                       std::move(remote),
                                       std::make_shared<Calmorren::Data::ResourcesDataSource<ChapterSetConfig>>(
                                           kBuiltInChapterSet, std::nullopt),
                                       r.Resolve<Calmorren::Data::IMutableDataSource<ChaptersData>>());
                                 })
      .As<IChapters>();
  builder
      .RegisterFactory<PackLevelCatalogue>(Lifetime::Singleton,
                                           [builtInCatalogue = std::move(builtInCatalogue)](IObjectResolver& r) {
                                             return std::make_shared<PackLevelCatalogue>(
                                                 r.Resolve<IChapters>(), builtInCatalogue(r),
                                                 r.Resolve<meta::IUserProgression>(),
                                                 *r.Resolve<level::LevelConfigValidator>());
                                           })
      .As<level::IChapterService>();
  builder
      .RegisterFactory<ChaptersStarter>(Lifetime::Singleton,
                                        [](IObjectResolver& r) {
                                          return std::make_shared<ChaptersStarter>(r.Resolve<IChapters>(),
                                                                                   r.Resolve<meta::IUserProgression>(),
                                                                                   kLevelsAhead);
                                        })
      .As<engine::di::IAsyncStartable>();
}

}  // namespace meta::chapters

#pragma once

#include <functional>
#include <memory>

#include "engine/di/container_builder.h"
#include "level/api/i_chapter_service.h"
#include "level/api/level_config_validator.h"

namespace meta::chapters {

// Registers the chapters, their level packs and the level catalogue over
// them (as level::IChapterService), and starts the chapters once the scope
// is built: packs up to 50 levels beyond the player's level are downloaded
// after the fetched remote configuration is applied (or 3 s have passed).
// Needs in the container: Calmorren::Logging::ILoggerFactory,
// Calmorren::FileDownloader::IFileDownloader,
// Calmorren::RemoteConfig::IRemoteConfigProvider,
// Calmorren::Data::IDataSource<meta::ChapterSetConfig> (the remote record),
// Calmorren::Data::IMutableDataSource<meta::ChaptersData>,
// meta::IUserProgression and level::LevelConfigValidator. `builtInCatalogue` gives the catalogue of the
// app's own level assets, which serves every level no pack holds.
struct ChaptersInstaller {
  static constexpr int kLevelsAhead = 50;

  using CatalogueFactory = std::function<std::shared_ptr<level::IChapterService>(engine::di::IObjectResolver&)>;
  static void Install(engine::di::IContainerBuilder& builder, CatalogueFactory builtInCatalogue);
};

}  // namespace meta::chapters

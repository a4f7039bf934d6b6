#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "engine/async/task.h"
#include "engine/runtime/cancellation.h"
#include "foundation/data_source.h"
#include "foundation/logger_factory.h"
#include "meta/api/chapter_set_config.h"
#include "meta/api/chapters_data.h"
#include "meta/chapters/chapters_settings.h"
#include "meta/chapters/level_config_provider.h"

namespace meta::chapters {

class IChapters {
 public:
  virtual ~IChapters() = default;
  // Chooses the chapter set, stores it and its source in `settings` and
  // loads its packs; true when every pack asked for was loaded. `settings`
  // must outlive the task; a cancelled token ends the wait for the remote
  // set as canceled.
  virtual engine::Task<bool> InitializeAsync(Settings& settings, engine::CancellationToken cancellation = {}) = 0;
  virtual std::optional<Game::Chapters::Generated::LevelConfig> GetLevelConfigForLevel(int levelNumber) = 0;
  // The highest level the loaded packs cover; 0 for none.
  [[nodiscard]] virtual int LastRegisteredLevel() const = 0;
};

// Prefers the set fetched in time; else, when an earlier run loaded a
// remote set whole, the remote configuration's set in force (cached);
// else the built-in "BuiltInLevels/config".
class Chapters final : public IChapters {
 public:
  static constexpr double kRemoteWaitSeconds = 3.0;

  Chapters(Calmorren::Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ILevelConfigProvider> provider,
           std::shared_ptr<Calmorren::Data::IAsyncDataSource<ChapterSetConfig>> remoteChapterSet,
           std::shared_ptr<Calmorren::Data::IDataSource<ChapterSetConfig>> builtInChapterSet,
           std::shared_ptr<Calmorren::Data::IDataSource<ChaptersData>> chaptersData);

  engine::Task<bool> InitializeAsync(Settings& settings, engine::CancellationToken cancellation = {}) override;
  std::optional<Game::Chapters::Generated::LevelConfig> GetLevelConfigForLevel(int levelNumber) override {
    return provider_->GetLevelConfigForLevel(levelNumber);
  }
  [[nodiscard]] int LastRegisteredLevel() const override { return provider_->LastRegisteredLevel(); }

  engine::Task<std::pair<std::optional<ChapterSetConfig>, ChapterSetConfigSource>> GetChapterSetConfig(
      engine::CancellationToken cancellation = {});

 private:
  std::shared_ptr<Calmorren::Logging::ILogger<Chapters>> logger_;
  std::shared_ptr<ILevelConfigProvider> provider_;
  std::shared_ptr<Calmorren::Data::IAsyncDataSource<ChapterSetConfig>> remoteChapterSet_;
  std::shared_ptr<Calmorren::Data::IDataSource<ChapterSetConfig>> builtInChapterSet_;
  std::shared_ptr<Calmorren::Data::IDataSource<ChaptersData>> chaptersData_;
};

}  // namespace meta::chapters

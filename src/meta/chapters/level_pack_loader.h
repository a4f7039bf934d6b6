#pragma once

#include <deque>
#include <memory>
#include <string>

#include "engine/async/task.h"
#include "foundation/data_source.h"
#include "foundation/downloader/i_file_downloader.h"
#include "foundation/logger_factory.h"
#include "level/api/level_config_validator.h"
#include "meta/api/chapter_set_config.h"
#include "meta/api/chapters_data.h"
#include "meta/chapters/chapter_set_config_source.h"
#include "meta/chapters/level_pack_registry.h"

namespace meta::chapters {

class ILevelPackLoader {
 public:
  virtual ~ILevelPackLoader() = default;
  // Downloads, one after another in the set's order, every pack starting at
  // or below `downloadTillLevelNumber` and registers it; false when one
  // cannot be had (the packs after it stay unregistered).
  virtual engine::Task<bool> LoadLevelPacksAsync(ChapterSetConfig chapterSetConfig, ChapterSetConfigSource source,
                                                 int downloadTillLevelNumber) = 0;
};

// A downloaded pack is registered only when it is no larger than its levels
// can be, its bytes have the SHA-256 the set lists and every line is a level
// of its number the validator accepts; otherwise its cached file is deleted,
// so it is never read as level data. The download itself stops at that
// size, and the file is read a block or a line at a time. The chapters data
// names a remote set only once all its packs are in.
class LevelPackLoader final : public ILevelPackLoader {
 public:
  LevelPackLoader(std::shared_ptr<Calmorren::FileDownloader::IFileDownloader> fileDownloader,
                  Calmorren::Logging::ILoggerFactory& loggerFactory, std::shared_ptr<ILevelPackRegistry> registry,
                  std::shared_ptr<Calmorren::Data::IMutableDataSource<ChaptersData>> chaptersData,
                  level::LevelConfigValidator validator);

  engine::Task<bool> LoadLevelPacksAsync(ChapterSetConfig chapterSetConfig, ChapterSetConfigSource source,
                                         int downloadTillLevelNumber) override;

 private:
  engine::Task<bool> LoadLevelPacks(ChapterSetConfig chapterSetConfig, ChapterSetConfigSource source);
  // Empty when the file at `path` is the pack the entry lists, else why not.
  [[nodiscard]] std::string CheckDownloadedPack(const LevelPackConfig& pack, const std::string& path) const;
  void Refuse(const LevelPackConfig& pack, const std::string& path, const std::string& why);
  void SaveChapterSetId(int id);

  std::shared_ptr<Calmorren::FileDownloader::IFileDownloader> fileDownloader_;
  std::deque<LevelPackConfig> levelPacksToLoad_;
  std::shared_ptr<Calmorren::Logging::ILogger<LevelPackLoader>> logger_;
  std::shared_ptr<ILevelPackRegistry> registry_;
  std::shared_ptr<Calmorren::Data::IMutableDataSource<ChaptersData>> chaptersData_;
  level::LevelConfigValidator validator_;
};

}  // namespace meta::chapters

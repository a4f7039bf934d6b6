#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/async/task.h"
#include "foundation/logger_factory.h"
#include "meta/chapters/chapters_level_config.h"
#include "meta/chapters/chapters_settings.h"
#include "meta/chapters/level_config_converter.h"
#include "meta/chapters/level_pack_loader.h"
#include "meta/chapters/level_pack_registry.h"

namespace meta::chapters {

class ILevelConfigProvider {
 public:
  virtual ~ILevelConfigProvider() = default;
  [[nodiscard]] virtual bool ChapterSetConfigAssigned() const = 0;
  // Keeps the chosen set and loads its packs up to the settings' level;
  // `settings` must outlive the task.
  virtual engine::Task<bool> InitializeAsync(Settings& settings) = 0;
  // The chosen set's id as decimal text; nothing before start-up.
  [[nodiscard]] virtual std::optional<std::string> GetChapterSetConfigId() const = 0;
  // Nothing when no pack of the set covers the level, its file is not
  // registered, it has fewer lines or the line holds no record.
  virtual std::optional<Game::Chapters::Generated::LevelConfig> GetLevelConfigForLevel(int levelNumber) = 0;
  // The highest level a registered pack of the set covers; 0 for none.
  [[nodiscard]] virtual int LastRegisteredLevel() const = 0;
};

class LevelConfigProvider final : public ILevelConfigProvider {
 public:
  LevelConfigProvider(std::shared_ptr<ILevelPackRegistry> registry, std::shared_ptr<ILevelConfigConverter> converter,
                      std::shared_ptr<ILevelPackLoader> loader, Calmorren::Logging::ILoggerFactory& loggerFactory);

  [[nodiscard]] bool ChapterSetConfigAssigned() const override { return chapterSetConfigAssigned_; }
  engine::Task<bool> InitializeAsync(Settings& settings) override;
  [[nodiscard]] std::optional<std::string> GetChapterSetConfigId() const override;
  std::optional<Game::Chapters::Generated::LevelConfig> GetLevelConfigForLevel(int levelNumber) override;
  [[nodiscard]] int LastRegisteredLevel() const override;

 private:
  std::shared_ptr<ILevelPackRegistry> registry_;
  std::shared_ptr<ILevelConfigConverter> converter_;
  std::shared_ptr<ILevelPackLoader> loader_;
  std::shared_ptr<Calmorren::Logging::ILogger<LevelConfigProvider>> logger_;
  std::optional<ChapterSetConfig> chapterSetConfig_;
  bool chapterSetConfigAssigned_ = false;
};

}  // namespace meta::chapters

/*
 * Declares the step that turns one line of level-pack text into a record, behind an interface that
 * keeps its caller free of any concrete parser.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "foundation/logger_factory.h"
#include "meta/chapters/chapters_level_config.h"

namespace meta::chapters {

class ILevelConfigConverter {
 public:
  virtual ~ILevelConfigConverter() = default;
  // Nothing for empty text, or (logged) text that holds no record.
  virtual std::optional<Game::Chapters::Generated::LevelConfig> ConvertFromData(std::string_view data) = 0;
};

class LevelConfigConverter final : public ILevelConfigConverter {
 public:
  // The factory is used only here, to get the logger, and is not kept.
  explicit LevelConfigConverter(Calmorren::Logging::ILoggerFactory& loggerFactory)
      : logger_(loggerFactory.GetLogger<LevelConfigConverter>({})) {}

  std::optional<Game::Chapters::Generated::LevelConfig> ConvertFromData(std::string_view data) override;

 private:
  std::shared_ptr<Calmorren::Logging::ILogger<LevelConfigConverter>> logger_;
};

}  // namespace meta::chapters

/*
 * Turns one line of level-pack text into a record through ParseLevelPackLine; a format error is
 * logged and becomes an empty result, so callers see no LevelPackFormatError.
 */
#include "meta/chapters/level_config_converter.h"

#include "meta/chapters/layout_csv.h"
#include "meta/chapters/level_pack_line.h"

namespace meta::chapters {

std::optional<Game::Chapters::Generated::LevelConfig> LevelConfigConverter::ConvertFromData(std::string_view data) {
  if (data.empty()) return std::nullopt;
  try {
    return ParseLevelPackLine(data);
  } catch (const LevelPackFormatError& error) {
    if (auto* handler = logger_->Error()) handler->Log(std::string("Level pack line unreadable: ") + error.what());
    return std::nullopt;
  }
}

}  // namespace meta::chapters

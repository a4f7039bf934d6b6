#include "meta/chapters/level_pack_line.h"

#include <exception>

#include <fmt/format.h>

#include "foundation/json_serializer.h"
#include "level/api/level_config_validator.h"
#include "level/api/level_limits.h"
#include "meta/chapters/layout_csv.h"

namespace meta::chapters {

using Game::Chapters::Generated::LevelConfig;

LevelConfig ParseLevelPackLine(std::string_view line) {
  if (line.size() > Game::Configs::kMaxLevelTextBytes)
    throw LevelPackFormatError(fmt::format("{0} bytes, more than a level holds", line.size()));
  std::optional<LevelConfig> record;
  try {
    record = Calmorren::Serialization::JsonSerializer().FromText<LevelConfig>(line);
  } catch (const std::exception& error) {
    throw LevelPackFormatError(fmt::format("not a level record: {0}", error.what()));
  }
  if (!record) throw LevelPackFormatError("empty line");
  return *record;
}

std::string WriteLevelPackLine(const LevelConfig& record) {
  return Calmorren::Serialization::JsonSerializer().ToText(record, false);
}

LevelConfig MakeLevelPackRecord(const Game::Configs::LevelConfig& level, int number) {
  LevelConfig record;
  record.Data = {std::string(kLayoutVersion), WriteLayoutCsv(level)};
  record.ContentHash = level.Guid;
  record.LevelLayoutId = number;
  record.BankId = 1;
  record.Number = number;
  return record;
}

std::string WriteLevelPack(const std::vector<Game::Configs::LevelConfig>& levels, int from) {
  std::string pack;
  for (const auto& level : levels) pack += WriteLevelPackLine(MakeLevelPackRecord(level, from++)) + "\n";
  return pack;
}

Game::Configs::LevelConfig ToPlayableLevel(const LevelConfig& record) {
  if (record.Data.LevelEditorVersion != kLayoutVersion)
    throw LevelPackFormatError(
        fmt::format("layout version \"{0}\", this game reads \"{1}\"", record.Data.LevelEditorVersion, kLayoutVersion));
  Game::Configs::LevelConfig level = ParseLayoutCsv(record.Data.LayoutTextCsv);
  level.Guid = record.ContentHash;
  if (const auto problems = level::FindLevelConfigProblems(level); !problems.empty())
    throw LevelPackFormatError(fmt::format("not playable: {0}", fmt::join(problems, "; ")));
  return level;
}

void CheckLevelPack(std::string_view text, int from, int to) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  int number = from;
  std::size_t start = 0;
  while (start <= text.size() && !text.empty()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (number > to)
      throw LevelPackFormatError(fmt::format("more than the {0} lines of levels {1} to {2}", to - from + 1, from, to));
    try {
      const LevelConfig record = ParseLevelPackLine(text.substr(start, end - start));
      if (record.Number != number) throw LevelPackFormatError(fmt::format("holds level {0}", record.Number));
      ToPlayableLevel(record);
    } catch (const LevelPackFormatError& error) {
      throw LevelPackFormatError(fmt::format("line {0} (level {1}): {2}", number - from + 1, number, error.what()));
    }
    ++number;
    start = end + 1;
  }
  if (number <= to)
    throw LevelPackFormatError(
        fmt::format("{0} lines for the {1} levels {2} to {3}", number - from, to - from + 1, from, to));
}

}  // namespace meta::chapters

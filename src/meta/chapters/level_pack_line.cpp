/*
 * Converts between playable levels, level-pack records and lines of JSON, and checks whole packs.
 * Writing goes from a level through MakeLevelPackRecord to WriteLevelPackLine; reading goes back
 * through ParseLevelPackLine and ToPlayableLevel. CheckLevelPack runs that reading path on the
 * lines of a stream, and reports the first failure as a LevelPackFormatError that names the line.
 */
#include "meta/chapters/level_pack_line.h"

#include <exception>
#include <istream>
#include <streambuf>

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

Game::Configs::LevelConfig ToPlayableLevel(const LevelConfig& record, const level::LevelConfigValidator& validator) {
  // The version decides how the layout text is read, so it is compared before ParseLayoutCsv sees
  // the text.
  if (record.Data.LevelEditorVersion != kLayoutVersion)
    throw LevelPackFormatError(
        fmt::format("layout version \"{0}\", this game reads \"{1}\"", record.Data.LevelEditorVersion, kLayoutVersion));
  Game::Configs::LevelConfig level = ParseLayoutCsv(record.Data.LayoutTextCsv);
  level.Guid = record.ContentHash;
  if (const auto problems = validator.FindProblems(level); !problems.empty())
    throw LevelPackFormatError(fmt::format("not playable: {0}", fmt::join(problems, "; ")));
  return level;
}

std::uint64_t MaxLevelPackBytes(int from, int to) {
  if (to < from) return 0;
  // Widened before subtracting, since to - from + 1 could overflow an int; 11 to 20 gives 10
  // levels.
  const auto levels = static_cast<std::uint64_t>(static_cast<std::int64_t>(to) - from + 1);
  // The extra byte is each line's line feed.
  return levels * (Game::Configs::kMaxLevelTextBytes + 1);
}

namespace {

// The next line of `in`, without its line feed, into `line`; false at the
// end. A line longer than a level holds is refused once it has grown past
// that, so no line is ever read whole beyond the bound.
bool ReadPackLine(std::istream& in, std::string& line) {
  line.clear();
  std::streambuf& buffer = *in.rdbuf();
  // Reads from the buffer directly, so reaching the end sets no flags on `in`; c is an int to keep
  // the end marker apart from every byte value.
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    if (c == '\n') return true;
    // Tested before the byte is added, so a line of exactly the limit passes when its line feed or
    // the end follows.
    if (line.size() == Game::Configs::kMaxLevelTextBytes)
      throw LevelPackFormatError(fmt::format("more than the {0} bytes a level holds", line.size()));
    line.push_back(static_cast<char>(c));
  }
  // Text that ends without a line feed still counts as a line.
  return !line.empty();
}

}  // namespace

void CheckLevelPack(std::istream& in, int from, int to, const level::LevelConfigValidator& validator) {
  std::string line;
  // Runs one number past `to`, as only a further read can show that the pack ends there.
  for (int number = from;; ++number) {
    const auto at = [&](const LevelPackFormatError& error) {
      return LevelPackFormatError(fmt::format("line {0} (level {1}): {2}", number - from + 1, number, error.what()));
    };
    bool read = false;
    try {
      read = ReadPackLine(in, line);
    } catch (const LevelPackFormatError& error) {
      throw at(error);
    }
    if (!read) {
      // With 7 lines for levels 11 to 20 the eighth read fails at number 18, and 18 - 11 gives the
      // 7 reported.
      if (number <= to)
        throw LevelPackFormatError(
            fmt::format("{0} lines for the {1} levels {2} to {3}", number - from, to - from + 1, from, to));
      return;
    }
    if (number > to)
      throw LevelPackFormatError(fmt::format("more than the {0} lines of levels {1} to {2}", to - from + 1, from, to));
    try {
      const LevelConfig record = ParseLevelPackLine(line);
      if (record.Number != number) throw LevelPackFormatError(fmt::format("holds level {0}", record.Number));
      ToPlayableLevel(record, validator);
    } catch (const LevelPackFormatError& error) {
      throw at(error);
    }
  }
}

}  // namespace meta::chapters

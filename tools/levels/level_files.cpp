/*
 * Reads and writes level records and their solutions as compact JSON, and writes whole level sets
 * with a catalog. Reading runs in two stages: ReadWith loads the text within a size limit, then a
 * parser that knows nothing of files checks nesting, parses and converts. JSON and format errors
 * become LevelRecordError, and ReadWith puts the file name in front of them. Writing goes through
 * ordered JSON, so keys appear in the order they are assigned and equal input gives equal text.
 */
#include "levels/level_files.h"

#include <nlohmann/json.hpp>

#include "engine/prefs/atomic_file.h"
#include "engine/prefs/json_limits.h"
#include "level/api/level_limits.h"
#include "level/level_config_json.h"
#include "levels/level_board.h"

namespace levels {
namespace {

using Json = nlohmann::ordered_json;

// The files ship with the game: written without indentation, they take a
// third of the space (the tools and the tests read them, not people).
std::string Compact(const Json& json) { return json.dump(); }

std::string ReadText(const std::filesystem::path& file) {
  std::error_code error;
  const auto size = std::filesystem::file_size(file, error);
  if (error) throw LevelRecordError(file.string() + ": cannot be read (" + error.message() + ")");
  // Refused before reading: a huge file would take gigabytes to parse.
  if (size > Game::Configs::kMaxLevelTextBytes)
    throw LevelRecordError(file.string() + ": " + std::to_string(size) + " bytes, more than " +
                           std::to_string(Game::Configs::kMaxLevelTextBytes));
  // The file can vanish or become unreadable after its size was taken, so a failure of the read
  // itself is translated too.
  try {
    return engine::ReadWholeFile(file);
  } catch (const std::filesystem::filesystem_error& failure) {
    throw LevelRecordError(file.string() + ": cannot be read (" + failure.code().message() + ")");
  }
}

// A kill mid-write leaves the old file or the new one, never half of one.
void WriteText(const std::filesystem::path& file, const std::string& text) {
  engine::WriteFileAtomically(file, text + '\n');
}

template <class Parse>
auto ReadWith(const std::filesystem::path& file, Parse&& parse) {
  // Read outside the try block: errors from ReadText already name the file and would otherwise get
  // the name twice.
  const std::string text = ReadText(file);
  try {
    return parse(text);
  } catch (const LevelRecordError& error) {
    throw LevelRecordError(file.string() + ": " + error.what());
  }
}

}  // namespace

std::string LevelAssetText(const Game::Configs::LevelConfig& level) {
  Json asset;
  asset["Data"] = Game::Configs::ToJson(level);
  return Compact(asset);
}

Game::Configs::LevelConfig ParseLevelText(std::string_view text) {
  try {
    // Measured on the raw text, so deep nesting is turned away before a tree is built from it. The
    // handlers below do not catch this LevelRecordError, so its message passes through unchanged.
    if (engine::JsonNestingDepth(text) > engine::kMaxJsonNesting) throw LevelRecordError("not JSON: nested too deep");
    const Json json = Json::parse(text);
    if (!json.is_object()) throw LevelRecordError("not a level record (a JSON object)");
    // An object with a "Data" key is taken as an asset and only the inner value is converted; an
    // object without it is taken as the bare record.
    return Game::Configs::LevelConfigFromJson(json.contains("Data") ? json.at("Data") : json);
  } catch (const Json::exception& error) {
    throw LevelRecordError(std::string("not JSON: ") + error.what());
  } catch (const Game::Configs::LevelConfigFormatError& error) {
    throw LevelRecordError(error.what());
  }
}

Game::Configs::LevelConfig ReadLevelFile(const std::filesystem::path& file) {
  return ReadWith(file, [](const std::string& text) { return ParseLevelText(text); });
}

std::string SolutionText(const SolutionRecord& solution) {
  Json json;
  json["level"] = solution.levelNumber;
  json["guid"] = solution.guid;
  Json moves = Json::array();
  for (const Move move : solution.moves) moves.push_back(Json::array({move.from, move.to}));
  json["moves"] = moves;
  json["optimal_moves"] = solution.difficulty.optimalMoves;
  json["explored_states"] = solution.difficulty.exploredStates;
  json["fewest_empty_bottles"] = solution.difficulty.fewestEmptyBottles;
  return Compact(json);
}

// Every key read here is required. A missing key makes at() throw and text in place of a number
// makes get() throw, both as Json::exception, so the handler below covers them. Bottle indices are
// not compared with a level here.
SolutionRecord ParseSolutionText(std::string_view text) {
  try {
    if (engine::JsonNestingDepth(text) > engine::kMaxJsonNesting)
      throw LevelRecordError("not a solution: nested too deep");
    const Json json = Json::parse(text);
    SolutionRecord solution;
    solution.levelNumber = json.at("level").get<int>();
    solution.guid = json.at("guid").get<std::string>();
    for (const auto& move : json.at("moves")) {
      // Checked before the elements are read, so [3] and [1, 2, 3] are refused instead of being
      // cut to fit or half read.
      if (!move.is_array() || move.size() != 2) throw LevelRecordError("a move is not a [from, to] pair");
      solution.moves.push_back({move.at(0).get<int>(), move.at(1).get<int>()});
    }
    solution.difficulty.optimalMoves = json.at("optimal_moves").get<int>();
    solution.difficulty.exploredStates = json.at("explored_states").get<std::size_t>();
    solution.difficulty.fewestEmptyBottles = json.at("fewest_empty_bottles").get<int>();
    return solution;
  } catch (const Json::exception& error) {
    throw LevelRecordError(std::string("not a solution: ") + error.what());
  }
}

SolutionRecord ReadSolutionFile(const std::filesystem::path& file) {
  return ReadWith(file, [](const std::string& text) { return ParseSolutionText(text); });
}

std::string LevelFileName(int levelNumber) { return "Level_" + std::to_string(levelNumber) + ".asset"; }

std::string SolutionFileName(int levelNumber) {
  return "solutions/Level_" + std::to_string(levelNumber) + ".solution.json";
}

void WriteLevelSet(const std::filesystem::path& folder, std::string_view assetsPrefix,
                   const std::vector<GeneratedLevel>& levels) {
  Json locations = Json::array();
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Files count from 1 while the vector counts from 0: levels[0] becomes Level_1.asset and its
    // solution carries the number 1.
    const int number = static_cast<int>(i) + 1;
    const auto& level = levels[i];
    WriteText(folder / LevelFileName(number), LevelAssetText(level.level));
    WriteText(folder / SolutionFileName(number),
              SolutionText({number, level.level.Guid, level.solution, level.difficulty}));
    const std::string path = std::string(assetsPrefix) + "/" + LevelFileName(number);
    // A brace list made up only of pairs that start with a string becomes a JSON object, so this
    // appends one object with four keys. The label needs Json::array to become a list of one.
    // Solutions get no entry.
    locations.push_back({{"key", path}, {"path", path}, {"type", "LevelAsset"}, {"labels", Json::array({"Level"})}});
  }
  Json catalog;
  catalog["locations"] = locations;
  // Written last: if a write above throws, the catalog on disk stays as it was and does not list
  // levels that were never stored.
  WriteText(folder / kCatalogFileName, Compact(catalog));
}

}  // namespace levels

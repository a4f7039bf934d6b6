#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "level/api/level_config.h"
#include "levels/level_generator.h"

namespace levels {

// A level asset as stored under assets/Levels: {"Data": <level record>}.
std::string LevelAssetText(const Game::Configs::LevelConfig& level);
// Reads a level asset or a bare level record. Throws LevelRecordError naming
// the file when it cannot be read or is not a record.
Game::Configs::LevelConfig ReadLevelFile(const std::filesystem::path& file);
Game::Configs::LevelConfig ParseLevelText(std::string_view text);

// A stored solution: the pours that win the level, beside it, with the
// level's difficulty. The game does not load it.
struct SolutionRecord {
  int levelNumber = 0;
  // The Guid of the level it solves.
  std::string guid;
  std::vector<Move> moves;
  Difficulty difficulty;
};

std::string SolutionText(const SolutionRecord& solution);
// Throws LevelRecordError naming the file when it is not a solution.
SolutionRecord ReadSolutionFile(const std::filesystem::path& file);
SolutionRecord ParseSolutionText(std::string_view text);

// File names inside a level folder.
std::string LevelFileName(int levelNumber);     // "Level_7.asset"
std::string SolutionFileName(int levelNumber);  // "solutions/Level_7.solution.json"
inline constexpr std::string_view kCatalogFileName = "levels_catalog.json";

// Writes every level, its solution and the addressables catalog that lists
// the levels under the label "Level". `assetsPrefix` is the folder's path
// inside the assets folder ("Levels").
void WriteLevelSet(const std::filesystem::path& folder, std::string_view assetsPrefix,
                   const std::vector<GeneratedLevel>& levels);

}  // namespace levels

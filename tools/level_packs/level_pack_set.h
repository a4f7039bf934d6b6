#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace glimo::level_packs {

// The packs the local backend serves: the 150 built-in levels in three.
inline constexpr int kLevelCount = 150;
inline constexpr int kPackSize = 50;
inline constexpr int kSetId = 1;

struct PackFile {
  std::string name;
  std::string text;
};

// The built-in levels 1 to `levelCount` of `levelsDir` ("Level_<n>.asset")
// cut into packs of `packSize` levels ("levels_<from>_<to>.txt", numbers of
// three digits), followed by "chapter_set.json": the chapter set listing
// them with their SHA-256, one chapter per pack; the server makes the file
// names addresses. Throws
// std::runtime_error naming a level that cannot be read.
std::vector<PackFile> BuildLevelPacks(const std::filesystem::path& levelsDir, int levelCount, int packSize, int setId);

}  // namespace glimo::level_packs

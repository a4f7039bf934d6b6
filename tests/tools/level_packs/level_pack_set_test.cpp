/*
 * Rebuilds the packs in memory from the levels folder and compares each with the pack file of the
 * same name, so a level changed without cutting the packs again fails here.
 */
#include "level_packs/level_pack_set.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace glimo::level_packs {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

TEST(LevelPackSet, TheServedPacksAreTheBuiltInLevelsAsTheToolCutsThem) {
  const auto files = BuildLevelPacks(GLIMO_LEVELS_DIR, kLevelCount, kPackSize, kSetId);
  // Guards the loop below, which would pass on an empty list.
  ASSERT_EQ(files.size(), 4u);
  for (const auto& file : files)
    EXPECT_EQ(ReadText(fs::path(GLIMO_LEVEL_PACKS_DIR) / file.name), file.text)
        << file.name << " is stale: run glimo_level_packs";
}

TEST(LevelPackSet, ALevelThatCannotBeReadStopsTheTool) {
  EXPECT_THROW(BuildLevelPacks(GLIMO_LEVELS_DIR, kLevelCount + 1, kPackSize, kSetId), std::runtime_error);
}

}  // namespace
}  // namespace glimo::level_packs

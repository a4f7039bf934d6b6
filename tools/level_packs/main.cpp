// glimo_level_packs [--levels DIR] [--out DIR]: cuts the built-in levels
// into the level packs the local backend serves.
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>

#include "level_packs/level_pack_set.h"

int main(int argc, char** argv) {
  std::filesystem::path levels = GLIMO_LEVELS_DIR;
  std::filesystem::path out = GLIMO_LEVEL_PACKS_DIR;
  // Options are read in pairs, name then value, so the index moves on by two.
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--levels") == 0) {
      levels = argv[i + 1];
    } else if (std::strcmp(argv[i], "--out") == 0) {
      out = argv[i + 1];
    } else {
      std::fprintf(stderr, "usage: %s [--levels DIR] [--out DIR]\n", argv[0]);
      return 2;
    }
  }
  try {
    std::filesystem::create_directories(out);
    // The whole list is built before the loop body first runs, so a level that cannot be read ends
    // the run with exit code 1 and no pack written.
    for (const auto& file : glimo::level_packs::BuildLevelPacks(
             levels, glimo::level_packs::kLevelCount, glimo::level_packs::kPackSize, glimo::level_packs::kSetId)) {
      // Binary mode keeps line ends as they were built; a translated newline would no longer match
      // the SHA-256 in chapter_set.json.
      std::ofstream(out / file.name, std::ios::binary) << file.text;
      std::printf("%s\n", (out / file.name).string().c_str());
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "glimo_level_packs: %s\n", error.what());
    return 1;
  }
  return 0;
}

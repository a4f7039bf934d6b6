/*
 * Reads numbered level files in order, cuts them into consecutive packs and appends a JSON index
 * of those packs. The index entry and the file of a pack are made in the same pass, so range, hash
 * and name describe the text stored beside them. Nothing is written to disk here.
 */
#include "level_packs/level_pack_set.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/crypto/sha256.h"
#include "foundation/json_serializer.h"
#include "level/level_asset.h"
#include "meta/api/chapter_set_config.h"
#include "meta/chapters/level_pack_line.h"

namespace glimo::level_packs {
namespace {

Game::Configs::LevelConfig ReadLevel(const std::filesystem::path& levelsDir, int number) {
  const auto path = levelsDir / fmt::format("Level_{0}.asset", number);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  // A file that could not be opened leaves the stream failed, so it is reported here by its path
  // before any parsing.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return level::LevelAsset::Parse(text.str()).Data;
}

}  // namespace

std::vector<PackFile> BuildLevelPacks(const std::filesystem::path& levelsDir, int levelCount, int packSize, int setId) {
  std::vector<PackFile> files;
  meta::ChapterSetConfig set;
  set.id = setId;
  for (int from = 1; from <= levelCount; from += packSize) {
    // The last pack may be short: 120 levels in packs of 50 give 1-50, 51-100 and 101-120.
    const int to = std::min(from + packSize - 1, levelCount);
    std::vector<Game::Configs::LevelConfig> levels;
    for (int number = from; number <= to; ++number) levels.push_back(ReadLevel(levelsDir, number));
    const std::string name = fmt::format("levels_{0:03}_{1:03}.txt", from, to);
    std::string text = meta::chapters::WriteLevelPack(levels, from);
    // The hash must be taken before the next line moves the text away.
    set.levelPackConfigs.push_back({from, to, engine::crypto::Sha256HexLower(text), name});
    files.push_back({name, std::move(text)});
    const int chapter = static_cast<int>(set.chapters.size()) + 1;
    set.chapters.push_back({chapter, fmt::format("Chapter {0}", chapter), to - from + 1});
  }
  files.push_back({"chapter_set.json", Calmorren::Serialization::JsonSerializer().ToText(set, true) + "\n"});
  return files;
}

}  // namespace glimo::level_packs

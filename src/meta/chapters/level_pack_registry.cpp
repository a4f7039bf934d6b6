/*
 * Maps pack hashes to local files and opens a fresh stream per request, so readers share no
 * position; hashes match by exact text, letter case included.
 */
#include "meta/chapters/level_pack_registry.h"

#include <fstream>

namespace meta::chapters {

bool LevelPackRegistry::Add(const std::string& hash, const std::string& filePath) {
  return hashFileMap_.try_emplace(hash, filePath).second;
}

std::unique_ptr<std::istream> LevelPackRegistry::GetStreamReaderForHash(const std::string& hash) const {
  const auto found = hashFileMap_.find(hash);
  if (found == hashFileMap_.end()) return nullptr;
  auto reader = std::make_unique<std::ifstream>(found->second, std::ios::binary);
  if (!reader->is_open()) return nullptr;
  return reader;
}

}  // namespace meta::chapters

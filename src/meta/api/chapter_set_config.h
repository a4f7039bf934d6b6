#pragma once

#include <string>
#include <vector>

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"

namespace meta {

// One chapter of a chapter set.
struct ChapterConfig {
  int id = 0;
  std::string name;
  int levelsCount = 0;
  bool operator==(const ChapterConfig&) const = default;
  GLIMO_JSON_RECORD(ChapterConfig, GLIMO_JSON_VERBATIM(id), GLIMO_JSON_VERBATIM(name),
                    GLIMO_JSON_NAMED(levelsCount, "levels_number"))
};

// A downloadable level pack: levels `from` to `to`, one record per line of
// the file at `fileUrl`, whose SHA-256 is `hash` (hex).
struct LevelPackConfig {
  int from = 0;
  int to = 0;
  std::string hash;
  std::string fileUrl;
  bool operator==(const LevelPackConfig&) const = default;
  GLIMO_JSON_RECORD(LevelPackConfig, GLIMO_JSON_VERBATIM(from), GLIMO_JSON_VERBATIM(to),
                    GLIMO_JSON_NAMED(hash, "sha256"), GLIMO_JSON_NAMED(fileUrl, "file"))
};

// The chapters and level packs the game reads its levels from. An id of 0
// or less names no remote set; a set without chapters counts as missing.
struct ChapterSetConfig {
  int id = 0;
  std::vector<LevelPackConfig> levelPackConfigs;
  std::vector<ChapterConfig> chapters;
  bool operator==(const ChapterSetConfig&) const = default;
  GLIMO_JSON_RECORD(ChapterSetConfig, GLIMO_JSON_VERBATIM(id), GLIMO_JSON_NAMED(levelPackConfigs, "levels"),
                    GLIMO_JSON_VERBATIM(chapters))
};

struct ChapterSetConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<ChapterSetConfig>("configs.chapter_set");
  }
};

}  // namespace meta

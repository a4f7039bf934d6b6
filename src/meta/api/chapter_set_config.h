#pragma once

#include <string>
#include <vector>

#include "backend/api/remote_config_registry.h"
#include "foundation/json_codec.h"
#include "foundation/validation_result.h"

namespace meta {

// One chapter of a chapter set.
struct ChapterConfig {
  int id = 0;
  std::string name;
  int levelsCount = 0;
  bool operator==(const ChapterConfig&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    Calmorren::Validation::ValidateAtLeast(result, "levels_number", levelsCount, 0);
  }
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
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    Calmorren::Validation::ValidateAtLeast(result, "from", from, 1);
    Calmorren::Validation::ValidateAtLeast(result, "to", to, from);
  }
  GLIMO_JSON_RECORD(LevelPackConfig, GLIMO_JSON_VERBATIM(from), GLIMO_JSON_VERBATIM(to),
                    GLIMO_JSON_NAMED(hash, "sha256"), GLIMO_JSON_NAMED(fileUrl, "file"))
};

// The chapters and level packs the game reads its levels from. An id of 0
// or less names no remote set; a set without chapters counts as missing.
struct ChapterSetConfig {
  static constexpr const char* kRemoteKey = "configs.chapter_set";

  int id = 0;
  std::vector<LevelPackConfig> levelPackConfigs;
  std::vector<ChapterConfig> chapters;
  bool operator==(const ChapterSetConfig&) const = default;
  void Validate(Calmorren::Validation::ValidationResult& result) const {
    using namespace Calmorren::Validation;
    const ScopedPrefix key(result, kRemoteKey);
    ValidateEach(result, "levels", levelPackConfigs);
    ValidateEach(result, "chapters", chapters);
  }
  GLIMO_JSON_RECORD(ChapterSetConfig, GLIMO_JSON_VERBATIM(id), GLIMO_JSON_NAMED(levelPackConfigs, "levels"),
                    GLIMO_JSON_VERBATIM(chapters))
};

struct ChapterSetConfigRegistrar {
  static void RegisterRemoteConfig(Calmorren::RemoteConfig::RemoteConfigRegistry& registry) {
    registry.Register<ChapterSetConfig>(ChapterSetConfig::kRemoteKey);
  }
};

}  // namespace meta

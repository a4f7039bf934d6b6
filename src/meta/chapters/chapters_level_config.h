#pragma once

#include <string>

#include "foundation/json_codec.h"

// The level-bank form of a level, one per line of a level pack.
namespace Game::Chapters::Generated {

// The level layout as the level editor of version `LevelEditorVersion`
// writes it (see layout_csv.h).
struct LayoutConfig {
  std::string LevelEditorVersion;
  std::string LayoutTextCsv;
  bool operator==(const LayoutConfig&) const = default;
  GLIMO_JSON_RECORD(LayoutConfig, GLIMO_JSON_NAMED(LevelEditorVersion, "v"),
                    GLIMO_JSON_NAMED(LayoutTextCsv, "layout_text_csv"))
};

struct LevelConfig {
  LayoutConfig Data;
  std::string ContentHash;
  int LevelLayoutId = 0;
  int BankId = 0;
  int Number = 0;
  bool operator==(const LevelConfig&) const = default;
  GLIMO_JSON_RECORD(LevelConfig, GLIMO_JSON_NAMED(Data, "data"), GLIMO_JSON_NAMED(ContentHash, "content_hash"),
                    GLIMO_JSON_NAMED(LevelLayoutId, "level_layout_id"), GLIMO_JSON_NAMED(BankId, "bank_id"),
                    GLIMO_JSON_NAMED(Number, "number"))
};

}  // namespace Game::Chapters::Generated

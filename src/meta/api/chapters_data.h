#pragma once

#include "foundation/json_codec.h"

namespace meta {

// The saved chapter state: the remote chapter set last downloaded whole.
struct ChaptersData {
  int chapterSetConfigId = 0;

  bool operator==(const ChaptersData&) const = default;
  GLIMO_JSON_RECORD(ChaptersData, GLIMO_JSON_NAMED(chapterSetConfigId, "chapter_set_config_id"))
};

}  // namespace meta

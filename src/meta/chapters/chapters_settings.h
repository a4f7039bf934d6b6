#pragma once

#include <optional>

#include "meta/api/chapter_set_config.h"
#include "meta/chapters/chapter_set_config_source.h"

namespace meta::chapters {

// What start-up is given (the packs starting at or below the level number
// are downloaded) and what it fills in (the set chosen and its source).
struct Settings {
  int DownloadTillLevelNumber = 0;
  std::optional<meta::ChapterSetConfig> ChapterSetConfig;
  meta::chapters::ChapterSetConfigSource ChapterSetConfigSource = meta::chapters::ChapterSetConfigSource::Invalid;
};

}  // namespace meta::chapters

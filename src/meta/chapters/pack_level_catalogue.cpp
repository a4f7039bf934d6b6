/*
 * Serves levels from the loaded packs first and the built-in catalogue second. A record found for
 * a level must still pass ToPlayableLevel; a format error there is logged and falls through to the
 * built-in level.
 */
#include "meta/chapters/pack_level_catalogue.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/runtime/log.h"
#include "meta/chapters/layout_csv.h"
#include "meta/chapters/level_pack_line.h"

namespace meta::chapters {

int PackLevelCatalogue::TotalLevelCount() const {
  // The larger of the two, not their sum: 50 built in and packs up to level 80 give 80.
  return std::max(builtIn_->TotalLevelCount(), chapters_->LastRegisteredLevel());
}

std::optional<Game::Configs::LevelConfig> PackLevelCatalogue::GetLevelConfigForLevel(int levelNumber) {
  if (const auto record = chapters_->GetLevelConfigForLevel(levelNumber)) {
    try {
      return ToPlayableLevel(*record, validator_);
    } catch (const LevelPackFormatError& error) {
      engine::Log::Error(fmt::format("Level {0} of its level pack cannot be played: {1}", levelNumber, error.what()));
    }
  }
  return builtIn_->GetLevelConfigForLevel(levelNumber);
}

bool PackLevelCatalogue::HasConfigForNextLevel() const { return HasConfigForLevel(userProgression_->RealLevel() + 1); }

bool PackLevelCatalogue::HasConfigForLevel(int levelNumber) const {
  return (levelNumber >= 1 && levelNumber <= chapters_->LastRegisteredLevel()) ||
         builtIn_->HasConfigForLevel(levelNumber);
}

}  // namespace meta::chapters

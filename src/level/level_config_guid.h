#pragma once

#include <string>

#include "level/api/level_config.h"

namespace Game::Configs {

// The text the level id is computed from: "Level_v1|" and, for each non-empty
// section, its header with the element count and every element's compact
// JSON followed by '|'. Ads entries and the id itself never enter it; a
// colour order enters as an empty object, so only the orders' count counts.
std::string CanonicalText(const LevelConfig& level);

// Sets Guid to the SHA-256 of the canonical text as 64 lower-case hex
// digits; the text is written to the log first. A tool action.
void GenerateGuid(LevelConfig& level);

}  // namespace Game::Configs

#pragma once

// Reading and writing level records as JSON. Kept in this one file so it can
// move onto the shared JSON layer without touching its callers.

#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "level/api/level_config.h"

namespace Game::Configs {

// A level text that is not a valid record; the message names the field.
class LevelConfigFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fields in declaration order under their serialised names.
nlohmann::ordered_json ToJson(const LevelBottleConfig& bottle);
nlohmann::ordered_json ToJson(const LevelBottleNeedFillConfig& entry);
nlohmann::ordered_json ToJson(const LevelBottleHiddenColorConfig& entry);
nlohmann::ordered_json ToJson(const LevelBottleAdsConfig& entry);
nlohmann::ordered_json ToJson(const LevelBottleFrozenConfig& entry);
nlohmann::ordered_json ToJson(const LevelBottlePacketConfig& entry);
nlohmann::ordered_json ToJson(const LevelConfig& level);

// Absent fields take the record defaults; a field of the wrong type or an
// integer outside 32 bits throws LevelConfigFormatError.
LevelConfig LevelConfigFromJson(const nlohmann::ordered_json& json);
LevelConfig ParseLevelConfig(std::string_view text);
// Indented with two spaces, or compact.
std::string WriteLevelConfig(const LevelConfig& level, bool indented = true);

}  // namespace Game::Configs

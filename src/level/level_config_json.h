#pragma once

// Reading and writing level records as JSON, through the shared record codec.

#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/json_codec.h"
#include "level/api/level_config.h"

namespace Game::Configs {

// A level text that is not a valid record; the message names the field.
class LevelConfigFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Fields in declaration order under their serialised names.
Calmorren::Serialization::Json ToJson(const LevelConfig& level);

// Absent fields take the record defaults; a field of the wrong type or an
// integer outside 32 bits throws LevelConfigFormatError.
LevelConfig LevelConfigFromJson(const Calmorren::Serialization::Json& json);
// Refuses, before any parsing, a text too large or nested too deep to be a
// level (LevelConfigFormatError).
void CheckLevelTextBounds(std::string_view text);
LevelConfig ParseLevelConfig(std::string_view text);
// Indented with two spaces, or compact.
std::string WriteLevelConfig(const LevelConfig& level, bool indented = true);

}  // namespace Game::Configs

/*
 * Converts level records to and from JSON text through the shared codec. ParseLevelConfig runs the
 * bounds check, the syntax check and the field conversion in that order, and each step reports its
 * failure as LevelConfigFormatError, so callers have one type to catch for a bad text.
 */
#include "level/level_config_json.h"

#include <string>

#include "engine/prefs/json_limits.h"
#include "foundation/json_serializer.h"
#include "level/api/level_limits.h"

namespace Game::Configs {

namespace serialization = Calmorren::Serialization;

serialization::Json ToJson(const LevelConfig& level) { return serialization::ToJson(level); }

LevelConfig LevelConfigFromJson(const serialization::Json& json) {
  LevelConfig level;
  // Translates the codec's own exception and keeps its message. The half-filled record is dropped
  // with the throw, so a caller never receives it.
  try {
    serialization::FromJson(json, level);
  } catch (const serialization::JsonSerializationException& error) {
    throw LevelConfigFormatError(std::string("LevelConfig: ") + error.what());
  }
  return level;
}

void CheckLevelTextBounds(std::string_view text) {
  // The size test goes first, so the nesting scan below runs only over a text of bounded length. A
  // text of exactly kMaxLevelTextBytes is accepted.
  if (text.size() > kMaxLevelTextBytes)
    throw LevelConfigFormatError("LevelConfig: " + std::to_string(text.size()) + " bytes, more than " +
                                 std::to_string(kMaxLevelTextBytes));
  if (engine::JsonNestingDepth(text) > engine::kMaxJsonNesting)
    throw LevelConfigFormatError("LevelConfig: nested too deep");
}

LevelConfig ParseLevelConfig(std::string_view text) {
  CheckLevelTextBounds(text);
  const serialization::Json json = serialization::Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw LevelConfigFormatError("LevelConfig: not valid JSON");
  return LevelConfigFromJson(json);
}

std::string WriteLevelConfig(const LevelConfig& level, bool indented) {
  return serialization::JsonSerializer::Dump(ToJson(level), indented);
}

}  // namespace Game::Configs

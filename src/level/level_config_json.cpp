#include "level/level_config_json.h"

#include "foundation/json_serializer.h"

namespace Game::Configs {

namespace serialization = Calmorren::Serialization;

serialization::Json ToJson(const LevelConfig& level) { return serialization::ToJson(level); }

LevelConfig LevelConfigFromJson(const serialization::Json& json) {
  LevelConfig level;
  try {
    serialization::FromJson(json, level);
  } catch (const serialization::JsonSerializationException& error) {
    throw LevelConfigFormatError(std::string("LevelConfig: ") + error.what());
  }
  return level;
}

LevelConfig ParseLevelConfig(std::string_view text) {
  const serialization::Json json = serialization::Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw LevelConfigFormatError("LevelConfig: not valid JSON");
  return LevelConfigFromJson(json);
}

std::string WriteLevelConfig(const LevelConfig& level, bool indented) {
  return serialization::JsonSerializer::Dump(ToJson(level), indented);
}

}  // namespace Game::Configs

/*
 * Turns the text of a level asset into a LevelAsset, with Parse reporting failure by exception and
 * Decode wrapping it to report by log and null.
 */
#include "level/level_asset.h"

#include <exception>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/runtime/log.h"
#include "level/level_config_guid.h"
#include "level/level_config_json.h"

namespace level {

LevelAsset LevelAsset::Parse(std::string_view text) {
  // Has to come before the parse, so that an oversized or deeply nested text never reaches the
  // JSON parser.
  Game::Configs::CheckLevelTextBounds(text);
  // The last argument turns parser exceptions off; a syntax error comes back as a discarded value,
  // tested next.
  const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
  if (json.is_discarded()) throw Game::Configs::LevelConfigFormatError("not valid JSON");
  if (!json.is_object() || !json.contains("Data")) throw Game::Configs::LevelConfigFormatError("no \"Data\" record");
  return LevelAsset{Game::Configs::LevelConfigFromJson(json.at("Data"))};
}

std::shared_ptr<LevelAsset> LevelAsset::Decode(std::string_view name, const std::vector<std::uint8_t>& bytes) {
  try {
    return std::make_shared<LevelAsset>(Parse({reinterpret_cast<const char*>(bytes.data()), bytes.size()}));
  } catch (const std::exception& error) {
    engine::Log::Error(fmt::format("Level asset {0} cannot be read: {1}", name, error.what()));
    return nullptr;
  }
}

void LevelAsset::GenerateGuid() { Game::Configs::GenerateGuid(Data); }

}  // namespace level

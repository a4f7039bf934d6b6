/*
 * Derives a level's id from its content: CanonicalText lays the sections out as one string, and
 * GenerateGuid hashes that string into Guid. Section order, headers and separators are all part of
 * the hashed text, so changing any of them changes the ids of existing levels.
 */
#include "level/level_config_guid.h"

#include "engine/crypto/sha256.h"
#include "engine/runtime/log.h"
#include "level/level_config_json.h"

namespace Game::Configs {
namespace {

template <class Elements, class ElementText>
void AppendSection(std::string& text, std::string_view header, const Elements& elements, ElementText element_text) {
  // An empty section leaves no trace, not even its header, so a level without such entries keeps
  // the same text as if the section did not exist.
  if (elements.empty()) return;
  text += header;
  text += std::to_string(elements.size());
  text += '|';
  for (const auto& element : elements) {
    text += element_text(element);
    text += '|';
  }
}

}  // namespace

std::string CanonicalText(const LevelConfig& level) {
  std::string text;
  text.reserve(16384);
  text += "Level_v1|";
  const auto json = [](const auto& element) { return Calmorren::Serialization::ToJson(element).dump(); };
  AppendSection(text, "Bottles:", level.Bottles, json);
  // Three orders of any colours give "Orders:3|{}|{}|{}|", so recolouring an order leaves the id
  // unchanged while adding one alters it.
  AppendSection(text, "Orders:", level.Orders.ColorOrders, [](std::int32_t) { return std::string("{}"); });
  AppendSection(text, "BottlesNeedFill:", level.BottlesNeedFill, json);
  AppendSection(text, "BottlesHiddenColors:", level.BottlesHiddenColors, json);
  AppendSection(text, "BottlesFrozen:", level.BottlesFrozen, json);
  AppendSection(text, "BottlesPacket:", level.BottlesPacket, json);
  return text;
}

void GenerateGuid(LevelConfig& level) {
  const std::string text = CanonicalText(level);
  engine::Log::Info(text);
  level.Guid = engine::crypto::Sha256HexLower(text);
}

}  // namespace Game::Configs

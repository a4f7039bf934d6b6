#include "level/level_config_json.h"

#include <charconv>
#include <cstdlib>
#include <limits>
#include <string>

#include "engine/prefs/json_limits.h"
#include "level/api/level_limits.h"

namespace Game::Configs {
namespace {

using Json = nlohmann::ordered_json;

// The double whose shortest text is the float's own shortest text, so 0.1f
// is written "0.1" and not with the float's binary tail.
double FloatForJson(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

[[noreturn]] void Fail(std::string_view field, std::string_view what) {
  throw LevelConfigFormatError(std::string(field) + ": " + std::string(what));
}

const Json* Member(const Json& object, const char* key) {
  const auto it = object.find(key);
  return it == object.end() || it->is_null() ? nullptr : &*it;
}

std::int32_t ToInt(const Json& value, std::string_view field) {
  if (!value.is_number_integer()) Fail(field, "expected an integer");
  if (value.is_number_unsigned()) {
    if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      Fail(field, "integer out of range");
    return static_cast<std::int32_t>(value.get<std::uint64_t>());
  }
  const auto number = value.get<std::int64_t>();
  if (number < std::numeric_limits<std::int32_t>::min() || number > std::numeric_limits<std::int32_t>::max())
    Fail(field, "integer out of range");
  return static_cast<std::int32_t>(number);
}

void ReadInt(const Json& object, const char* key, std::int32_t& out) {
  if (const Json* value = Member(object, key)) out = ToInt(*value, key);
}

void ReadFloat(const Json& object, const char* key, float& out) {
  if (const Json* value = Member(object, key)) {
    if (!value->is_number()) Fail(key, "expected a number");
    out = value->get<float>();
  }
}

const Json* ReadObject(const Json& object, const char* key) {
  const Json* value = Member(object, key);
  if (value && !value->is_object()) Fail(key, "expected an object");
  return value;
}

const Json* ReadArray(const Json& object, const char* key) {
  const Json* value = Member(object, key);
  if (value && !value->is_array()) Fail(key, "expected an array");
  return value;
}

void ReadInts(const Json& object, const char* key, std::vector<std::int32_t>& out) {
  if (const Json* values = ReadArray(object, key)) {
    out.clear();
    for (const auto& value : *values) out.push_back(ToInt(value, key));
  }
}

template <class Entry, class ReadEntry>
void ReadEntries(const Json& object, const char* key, std::vector<Entry>& out, ReadEntry read_entry) {
  if (const Json* values = ReadArray(object, key)) {
    out.clear();
    for (const auto& value : *values) {
      if (!value.is_object()) Fail(key, "expected an array of objects");
      Entry entry;
      read_entry(value, entry);
      out.push_back(entry);
    }
  }
}

template <class Entry>
Json ArrayOf(const std::vector<Entry>& entries) {
  Json array = Json::array();
  for (const auto& entry : entries) array.push_back(ToJson(entry));
  return array;
}

}  // namespace

Json ToJson(const LevelBottleConfig& bottle) {
  Json position;
  position["x"] = FloatForJson(bottle.Position.x);
  position["y"] = FloatForJson(bottle.Position.y);
  position["z"] = FloatForJson(bottle.Position.z);
  Json json;
  json["Position"] = std::move(position);
  json["ViewId"] = bottle.ViewId;
  json["Capacity"] = bottle.Capacity;
  json["StartColorsId"] = bottle.StartColorsId;
  return json;
}

Json ToJson(const LevelBottleNeedFillConfig& entry) { return Json{{"EntityIndex", entry.EntityIndex}}; }

Json ToJson(const LevelBottleHiddenColorConfig& entry) {
  return Json{{"EntityIndex", entry.EntityIndex}, {"Amount", entry.Amount}};
}

Json ToJson(const LevelBottleAdsConfig& entry) { return Json{{"EntityIndex", entry.EntityIndex}}; }

Json ToJson(const LevelBottleFrozenConfig& entry) {
  return Json{{"EntityIndex", entry.EntityIndex}, {"AmountToUnlock", entry.AmountToUnlock}, {"ColorId", entry.ColorId}};
}

Json ToJson(const LevelBottlePacketConfig& entry) {
  return Json{{"EntityIndex", entry.EntityIndex}, {"AmountToUnlock", entry.AmountToUnlock}};
}

Json ToJson(const LevelConfig& level) {
  Json json;
  json["Guid"] = level.Guid;
  json["Bottles"] = ArrayOf(level.Bottles);
  json["Orders"] = Json{{"ColorOrders", level.Orders.ColorOrders}};
  json["BottlesNeedFill"] = ArrayOf(level.BottlesNeedFill);
  json["BottlesHiddenColors"] = ArrayOf(level.BottlesHiddenColors);
  json["BottlesAds"] = ArrayOf(level.BottlesAds);
  json["BottlesFrozen"] = ArrayOf(level.BottlesFrozen);
  json["BottlesPacket"] = ArrayOf(level.BottlesPacket);
  return json;
}

LevelConfig LevelConfigFromJson(const Json& json) {
  if (!json.is_object()) Fail("LevelConfig", "expected an object");
  LevelConfig level;
  if (const Json* guid = Member(json, "Guid")) {
    if (!guid->is_string()) Fail("Guid", "expected a string");
    level.Guid = guid->get<std::string>();
  }
  ReadEntries(json, "Bottles", level.Bottles, [](const Json& value, LevelBottleConfig& bottle) {
    if (const Json* position = ReadObject(value, "Position")) {
      ReadFloat(*position, "x", bottle.Position.x);
      ReadFloat(*position, "y", bottle.Position.y);
      ReadFloat(*position, "z", bottle.Position.z);
    }
    ReadInt(value, "ViewId", bottle.ViewId);
    ReadInt(value, "Capacity", bottle.Capacity);
    ReadInts(value, "StartColorsId", bottle.StartColorsId);
  });
  if (const Json* orders = ReadObject(json, "Orders")) ReadInts(*orders, "ColorOrders", level.Orders.ColorOrders);
  ReadEntries(json, "BottlesNeedFill", level.BottlesNeedFill,
              [](const Json& value, LevelBottleNeedFillConfig& entry) { ReadInt(value, "EntityIndex", entry.EntityIndex); });
  ReadEntries(json, "BottlesHiddenColors", level.BottlesHiddenColors,
              [](const Json& value, LevelBottleHiddenColorConfig& entry) {
                ReadInt(value, "EntityIndex", entry.EntityIndex);
                ReadInt(value, "Amount", entry.Amount);
              });
  ReadEntries(json, "BottlesAds", level.BottlesAds,
              [](const Json& value, LevelBottleAdsConfig& entry) { ReadInt(value, "EntityIndex", entry.EntityIndex); });
  ReadEntries(json, "BottlesFrozen", level.BottlesFrozen, [](const Json& value, LevelBottleFrozenConfig& entry) {
    ReadInt(value, "EntityIndex", entry.EntityIndex);
    ReadInt(value, "AmountToUnlock", entry.AmountToUnlock);
    ReadInt(value, "ColorId", entry.ColorId);
  });
  ReadEntries(json, "BottlesPacket", level.BottlesPacket, [](const Json& value, LevelBottlePacketConfig& entry) {
    ReadInt(value, "EntityIndex", entry.EntityIndex);
    ReadInt(value, "AmountToUnlock", entry.AmountToUnlock);
  });
  return level;
}

LevelConfig ParseLevelConfig(std::string_view text) {
  if (text.size() > kMaxLevelTextBytes)
    throw LevelConfigFormatError("LevelConfig: " + std::to_string(text.size()) + " bytes, more than " +
                                 std::to_string(kMaxLevelTextBytes));
  if (engine::JsonNestingDepth(text) > engine::kMaxJsonNesting)
    throw LevelConfigFormatError("LevelConfig: nested too deep");
  Json json = Json::parse(text, nullptr, false);
  if (json.is_discarded()) throw LevelConfigFormatError("LevelConfig: not valid JSON");
  return LevelConfigFromJson(json);
}

std::string WriteLevelConfig(const LevelConfig& level, bool indented) {
  return ToJson(level).dump(indented ? 2 : -1);
}

}  // namespace Game::Configs

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/math.h"
#include "foundation/json_vector_codec.h"

// The level record and its entries, as stored in level files. Field names are
// the serialised names (written verbatim, in declaration order); defaults are
// those of a new record.
namespace Game::Configs {

struct LevelBottleConfig {
  engine::Vector3 Position{};
  std::int32_t ViewId = 0;
  std::int32_t Capacity = 4;
  // Colour ids, bottom first.
  std::vector<std::int32_t> StartColorsId{0};
  bool operator==(const LevelBottleConfig&) const = default;
  GLIMO_JSON_RECORD(LevelBottleConfig, GLIMO_JSON_VERBATIM(Position), GLIMO_JSON_VERBATIM(ViewId),
                    GLIMO_JSON_VERBATIM(Capacity), GLIMO_JSON_VERBATIM(StartColorsId))
};

struct LevelOrdersConfig {
  // Colour ids in serving order.
  std::vector<std::int32_t> ColorOrders;
  bool operator==(const LevelOrdersConfig&) const = default;
  GLIMO_JSON_RECORD(LevelOrdersConfig, GLIMO_JSON_VERBATIM(ColorOrders))
};

struct LevelBottleNeedFillConfig {
  std::int32_t EntityIndex = 0;
  bool operator==(const LevelBottleNeedFillConfig&) const = default;
  GLIMO_JSON_RECORD(LevelBottleNeedFillConfig, GLIMO_JSON_VERBATIM(EntityIndex))
};

struct LevelBottleHiddenColorConfig {
  std::int32_t EntityIndex = 0;
  // Number of bottom layers that start hidden.
  std::int32_t Amount = 1;
  bool operator==(const LevelBottleHiddenColorConfig&) const = default;
  GLIMO_JSON_RECORD(LevelBottleHiddenColorConfig, GLIMO_JSON_VERBATIM(EntityIndex), GLIMO_JSON_VERBATIM(Amount))
};

struct LevelBottleAdsConfig {
  std::int32_t EntityIndex = 0;
  bool operator==(const LevelBottleAdsConfig&) const = default;
  GLIMO_JSON_RECORD(LevelBottleAdsConfig, GLIMO_JSON_VERBATIM(EntityIndex))
};

struct LevelBottleFrozenConfig {
  std::int32_t EntityIndex = 0;
  std::int32_t AmountToUnlock = 0;
  std::int32_t ColorId = 0;
  bool operator==(const LevelBottleFrozenConfig&) const = default;
  GLIMO_JSON_RECORD(LevelBottleFrozenConfig, GLIMO_JSON_VERBATIM(EntityIndex), GLIMO_JSON_VERBATIM(AmountToUnlock),
                    GLIMO_JSON_VERBATIM(ColorId))
};

struct LevelBottlePacketConfig {
  std::int32_t EntityIndex = 0;
  std::int32_t AmountToUnlock = 0;
  bool operator==(const LevelBottlePacketConfig&) const = default;
  GLIMO_JSON_RECORD(LevelBottlePacketConfig, GLIMO_JSON_VERBATIM(EntityIndex), GLIMO_JSON_VERBATIM(AmountToUnlock))
};

// One level. A bottle's entity index is its position in Bottles; every
// EntityIndex of the other lists names one.
struct LevelConfig {
  // 64 lower-case hex digits computed from the record (GenerateGuid).
  std::string Guid;
  std::vector<LevelBottleConfig> Bottles;
  LevelOrdersConfig Orders;
  std::vector<LevelBottleNeedFillConfig> BottlesNeedFill;
  std::vector<LevelBottleHiddenColorConfig> BottlesHiddenColors;
  std::vector<LevelBottleAdsConfig> BottlesAds;
  std::vector<LevelBottleFrozenConfig> BottlesFrozen;
  std::vector<LevelBottlePacketConfig> BottlesPacket;
  bool operator==(const LevelConfig&) const = default;
  GLIMO_JSON_RECORD(LevelConfig, GLIMO_JSON_VERBATIM(Guid), GLIMO_JSON_VERBATIM(Bottles), GLIMO_JSON_VERBATIM(Orders),
                    GLIMO_JSON_VERBATIM(BottlesNeedFill), GLIMO_JSON_VERBATIM(BottlesHiddenColors),
                    GLIMO_JSON_VERBATIM(BottlesAds), GLIMO_JSON_VERBATIM(BottlesFrozen),
                    GLIMO_JSON_VERBATIM(BottlesPacket))
};

}  // namespace Game::Configs

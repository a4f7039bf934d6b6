#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/math.h"

// The level record and its entries, as stored in level files. Field names are
// the serialised names; defaults are those of a new record.
namespace Game::Configs {

struct LevelBottleConfig {
  engine::Vector3 Position{};
  std::int32_t ViewId = 0;
  std::int32_t Capacity = 4;
  // Colour ids, bottom first.
  std::vector<std::int32_t> StartColorsId{0};
  bool operator==(const LevelBottleConfig&) const = default;
};

struct LevelOrdersConfig {
  // Colour ids in serving order.
  std::vector<std::int32_t> ColorOrders;
  bool operator==(const LevelOrdersConfig&) const = default;
};

struct LevelBottleNeedFillConfig {
  std::int32_t EntityIndex = 0;
  bool operator==(const LevelBottleNeedFillConfig&) const = default;
};

struct LevelBottleHiddenColorConfig {
  std::int32_t EntityIndex = 0;
  // Number of bottom layers that start hidden.
  std::int32_t Amount = 1;
  bool operator==(const LevelBottleHiddenColorConfig&) const = default;
};

struct LevelBottleAdsConfig {
  std::int32_t EntityIndex = 0;
  bool operator==(const LevelBottleAdsConfig&) const = default;
};

struct LevelBottleFrozenConfig {
  std::int32_t EntityIndex = 0;
  std::int32_t AmountToUnlock = 0;
  std::int32_t ColorId = 0;
  bool operator==(const LevelBottleFrozenConfig&) const = default;
};

struct LevelBottlePacketConfig {
  std::int32_t EntityIndex = 0;
  std::int32_t AmountToUnlock = 0;
  bool operator==(const LevelBottlePacketConfig&) const = default;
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
};

}  // namespace Game::Configs

#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_codec.h"
#include "level/api/level_config.h"
#include "level/api/level_limits.h"

namespace level {

// One level record in its own data asset: {"Data": record}.
struct LevelAsset {
  static constexpr std::string_view kLabel = "Level";

  Game::Configs::LevelConfig Data;

  // Throws Game::Configs::LevelConfigFormatError when the text holds no
  // level record.
  static LevelAsset Parse(std::string_view text);
  // Null (logged with the asset's name) when the bytes hold no level record.
  static std::shared_ptr<LevelAsset> Decode(std::string_view name, const std::vector<std::uint8_t>& bytes);
  void GenerateGuid();
};

}  // namespace level

template <>
struct engine::AssetCodec<level::LevelAsset> {
  static constexpr std::string_view kType = "LevelAsset";
  static constexpr std::uint64_t kMaxBytes = Game::Configs::kMaxLevelTextBytes;
  static std::shared_ptr<level::LevelAsset> Decode(std::string name, std::vector<std::uint8_t> bytes) {
    return level::LevelAsset::Decode(name, bytes);
  }
};

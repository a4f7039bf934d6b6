#pragma once

#include <cstdint>
#include <string>

#include "level/api/level_config.h"

namespace Game::Editor::Levels {

// A feature of an editor bottle entity.
class IBottleFeature {
 public:
  virtual ~IBottleFeature() = default;
};

// A feature bound to one layer of a bottle.
class ILayerFeature {
 public:
  virtual ~ILayerFeature() = default;
  [[nodiscard]] virtual std::string LayerName() const = 0;
  [[nodiscard]] virtual std::int32_t LayerIndex() const = 0;
};

// Writes an editor entity's component into a level record at an index.
class IEntityComponentSerialize {
 public:
  virtual ~IEntityComponentSerialize() = default;
  virtual void Serialize(Game::Configs::LevelConfig& levelConfig, std::int32_t index) = 0;
};

// Marks a field the editor edits with a colour selector.
struct ColorSelectorAttribute {};

}  // namespace Game::Editor::Levels

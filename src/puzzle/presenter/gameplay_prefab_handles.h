#pragma once

#include <string>
#include <vector>

#include "engine/async/task.h"
#include "level/api/level_config_validator.h"

namespace engine {
class Transform;
}

namespace puzzle {

class RegularBottleView;

// The puzzle's view assets: the keys of the bottle view prefabs, indexed by
// view id.
struct GameplayPrefabHandles {
  std::vector<std::string> BottlesView;

  // The shipped bottle views ("RegularBottleView/0", ...), registered as
  // prefabs on first use.
  static GameplayPrefabHandles Shipped();
};

// The validator of levels the shipped bottle views can show: the catalogue
// offers no level the puzzle would refuse for its views.
level::LevelConfigValidator ShippedLevelValidator();

// A new instance of the bottle view prefab `key` under `parent`. Throws
// std::out_of_range for a key no prefab has, or whose root is not a bottle
// view (that instance is destroyed).
engine::Task<RegularBottleView*> GetBottleViewInstanceAsync(const std::string& key, engine::Transform* parent);
// Destroys an instance made by GetBottleViewInstanceAsync; null is ignored.
void DestroyBottleViewInstance(RegularBottleView* view);

}  // namespace puzzle

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/runtime/math.h"

namespace app {

// One step of the first-level tutorial: the bottle to tap and its message.
struct FirstLevelTutorialStepConfig {
  std::int32_t BottleIndex = 0;
  std::string MessageText;
  engine::Vector2 MessagePosition{0, -300};
};

// The first-level tutorial's configuration asset.
class FirstLevelTutorialConfigScriptableObject {
 public:
  FirstLevelTutorialConfigScriptableObject() = default;
  explicit FirstLevelTutorialConfigScriptableObject(std::vector<FirstLevelTutorialStepConfig> steps)
      : steps(std::move(steps)) {}

  [[nodiscard]] const std::vector<FirstLevelTutorialStepConfig>& Steps() const { return steps; }

 private:
  std::vector<FirstLevelTutorialStepConfig> steps;
};

}  // namespace app

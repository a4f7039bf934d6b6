/*
 * Models the tutorial asset as an ordered list of steps, which is either read from JSON or passed
 * in whole and is then handed out through a const accessor. The point codec is included because
 * each step stores an engine vector.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "app/api/engine_value_json.h"

namespace app {

// One step of the first-level tutorial: the bottle to tap and its message.
struct FirstLevelTutorialStepConfig {
  std::int32_t BottleIndex = 0;
  std::string MessageText;
  // The point codec touches only the members present, so reading {"x": 40} into this default gives
  // (40, -300).
  engine::Vector2 MessagePosition{0, -300};
  bool operator==(const FirstLevelTutorialStepConfig&) const = default;
  GLIMO_JSON_RECORD(FirstLevelTutorialStepConfig, GLIMO_JSON_VERBATIM(BottleIndex), GLIMO_JSON_VERBATIM(MessageText),
                    GLIMO_JSON_VERBATIM(MessagePosition))
};

// The first-level tutorial's configuration asset.
class FirstLevelTutorialConfigScriptableObject {
 public:
  FirstLevelTutorialConfigScriptableObject() = default;
  // Inside the parentheses, steps is the parameter, which hides the member of the same name.
  explicit FirstLevelTutorialConfigScriptableObject(std::vector<FirstLevelTutorialStepConfig> steps)
      : steps(std::move(steps)) {}

  // Refers to the list inside this object, so the object must outlive the use of it.
  [[nodiscard]] const std::vector<FirstLevelTutorialStepConfig>& Steps() const { return steps; }

  GLIMO_JSON_RECORD(FirstLevelTutorialConfigScriptableObject, GLIMO_JSON_VERBATIM(steps))

 private:
  std::vector<FirstLevelTutorialStepConfig> steps;
};

}  // namespace app

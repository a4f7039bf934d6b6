#pragma once

#include <memory>

#include "level/api/i_level.h"

namespace level {

// Turns the record of a level number into a level with its win conditions.
class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  // A number the catalogue has no playable record for gives a defined
  // fallback level (and an error in the log); null only when there is no
  // playable level at all.
  virtual std::shared_ptr<ILevel> LoadLevel(int levelNumber) = 0;
};

}  // namespace level

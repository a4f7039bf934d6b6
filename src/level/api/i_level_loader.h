#pragma once

#include <memory>

#include "level/api/i_level.h"

namespace level {

// Turns the record of a level number into a level with its win conditions.
class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  // Null when the catalogue has no record for the number.
  virtual std::shared_ptr<ILevel> LoadLevel(int levelNumber) = 0;
};

}  // namespace level

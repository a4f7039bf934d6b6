#pragma once

#include <memory>

#include "level/api/i_level.h"

namespace level {

// Turns the record of a level number into a level with its win conditions.
class ILevelLoader {
 public:
  virtual ~ILevelLoader() = default;
  // Null when the catalogue has no playable record for the number: past the
  // last content level, that is how the caller knows to replay.
  virtual std::shared_ptr<ILevel> LoadLevel(int levelNumber) = 0;
};

}  // namespace level

#pragma once

#include <filesystem>

#include "level/api/level_config.h"

namespace sandbox {

// The level records shipped as "Levels/Level_<n>.asset" ({"Data": record})
// under the assets folder.
class BuiltInLevels {
 public:
  explicit BuiltInLevels(std::filesystem::path folder = DefaultFolder());

  [[nodiscard]] static std::filesystem::path DefaultFolder();
  // Levels 1 to Count() exist (the first missing number ends the set).
  [[nodiscard]] int Count() const { return count_; }
  // Level `number` (1-based). Throws std::runtime_error naming the file
  // when it cannot be read or holds no level record.
  [[nodiscard]] Game::Configs::LevelConfig Load(int number) const;
  [[nodiscard]] std::filesystem::path PathOf(int number) const;

 private:
  std::filesystem::path folder_;
  int count_ = 0;
};

}  // namespace sandbox

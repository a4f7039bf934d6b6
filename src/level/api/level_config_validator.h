#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "level/api/level_config.h"

namespace level {

// A level record the puzzle cannot be built from; the message lists every
// problem found.
class InvalidLevelConfigError : public std::invalid_argument {
 public:
  explicit InvalidLevelConfigError(const std::vector<std::string>& problems);
  [[nodiscard]] const std::vector<std::string>& Problems() const { return problems_; }

 private:
  std::vector<std::string> problems_;
};

// Every problem that would leave a level half-built or unplayable: entity
// indices outside Bottles (or repeated within one list), capacities below 1,
// more colours than a bottle holds, negative colour ids, hidden amounts below
// 0, and a level with neither need-fill bottles nor orders (it can never be
// won). Empty when the record is sound.
std::vector<std::string> FindLevelConfigProblems(const Game::Configs::LevelConfig& level);

// Throws InvalidLevelConfigError when FindLevelConfigProblems finds any.
void ValidateLevelConfig(const Game::Configs::LevelConfig& level);

}  // namespace level

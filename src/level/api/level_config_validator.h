#pragma once

#include <cstddef>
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

// Every problem of the record itself that would leave a level half-built or
// unplayable: entity indices outside Bottles (or repeated within one list),
// more bottles or orders than the level limits allow, capacities outside
// 1..64, positions that are not finite or lie outside the layout, more
// colours than a bottle holds, negative colour ids, hidden and unlock
// amounts outside 0..64. Empty when the record is sound. The game and the
// level tools share it.
std::vector<std::string> FindLevelRecordProblems(const Game::Configs::LevelConfig& level);

// The record's problems, and a level with neither need-fill bottles nor
// orders (the game can never be won).
std::vector<std::string> FindLevelConfigProblems(const Game::Configs::LevelConfig& level);

// Bottles whose ViewId names none of the `viewCount` authored bottle views
// (ids 0 to viewCount - 1); negative ids are left to FindLevelConfigProblems.
std::vector<std::string> FindViewIdProblems(const Game::Configs::LevelConfig& level, std::size_t viewCount);

// The checks a level passes before the game offers it for play:
// FindLevelConfigProblems, and FindViewIdProblems against the bottle views
// the game has. The catalogue and the level packs share one, so a level the
// puzzle would refuse is skipped like any other broken one.
class LevelConfigValidator {
 public:
  explicit LevelConfigValidator(std::size_t bottleViewCount) : bottleViewCount_(bottleViewCount) {}

  [[nodiscard]] std::vector<std::string> FindProblems(const Game::Configs::LevelConfig& level) const;
  // Throws InvalidLevelConfigError when FindProblems finds any.
  void Validate(const Game::Configs::LevelConfig& level) const;

 private:
  std::size_t bottleViewCount_;
};

}  // namespace level

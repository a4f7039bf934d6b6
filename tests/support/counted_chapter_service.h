/*
 * Gives code under test a level total fixed at construction, with no level configuration behind
 * it: lookups come back empty even for numbers within the count, such as level 3 of 10.
 */
#pragma once

#include <optional>

#include "level/api/i_chapter_service.h"

namespace test_support {

// A catalogue that only knows how many levels it has.
class CountedChapterService final : public level::IChapterService {
 public:
  explicit CountedChapterService(int count) : count_(count) {}
  void Initialize() override {}
  [[nodiscard]] int TotalLevelCount() const override { return count_; }
  std::optional<Game::Configs::LevelConfig> GetLevelConfigForLevel(int) override { return std::nullopt; }
  [[nodiscard]] bool HasConfigForNextLevel() const override { return false; }
  [[nodiscard]] bool HasConfigForLevel(int) const override { return false; }

 private:
  int count_;
};

}  // namespace test_support

#pragma once

#include <map>
#include <memory>
#include <vector>

#include "app/api/level_chests_config.h"
#include "engine/di/disposable.h"
#include "foundation/data_source.h"

namespace meta::services {

// The levels StartLevel + 1 … EndLevel; the chest opens once EndLevel is won.
struct ChestRange {
  int StartLevel = 0;
  int EndLevel = 0;
  [[nodiscard]] int Lenght() const { return EndLevel - StartLevel; }
  bool operator==(const ChestRange&) const = default;
};

// Maps a level to the range of levels that ends at its next chest, and a
// range to that chest's reward. The configuration is read on each use; a
// configuration without any milestone cannot place a range and is replaced
// by the built-in one.
class LevelChestService final : public engine::IDisposable {
 public:
  LevelChestService(std::shared_ptr<Calmorren::Data::IDataSource<app::LevelChestsConfig>> config,
                    app::LevelChestsConfig builtIn);

  [[nodiscard]] bool IsEnabled();
  // Cached per level until disposed.
  [[nodiscard]] ChestRange GetChestRangeFor(int level);
  [[nodiscard]] app::GlimoRewardConfig GetRewardFor(const ChestRange& range);
  // The levels already won within the level's range.
  [[nodiscard]] int GetLevelNumberWithinChestRange(int level);
  void Dispose() override { rangesByPlayerLevel_.clear(); }

  // The largest milestone below `currentLevel`, else 0.
  static int GetPreviousMilestoneLevel(int currentLevel, const std::vector<int>& milestoneLevels);
  // The smallest milestone at or above `currentLevel`, else the largest int.
  static int GetNextMilestoneLevel(int currentLevel, const std::vector<int>& milestoneLevels);

 private:
  [[nodiscard]] app::LevelChestsConfig Config();

  std::shared_ptr<Calmorren::Data::IDataSource<app::LevelChestsConfig>> config_;
  app::LevelChestsConfig builtIn_;
  std::map<int, ChestRange> rangesByPlayerLevel_;
};

}  // namespace meta::services

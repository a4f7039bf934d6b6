/*
 * Works out which levels lie between two chests and which reward the closing chest gives. Levels
 * up to the highest milestone are bounded by the milestones, later ones by equal steps beyond it.
 * Ranges are cached while rewards are read afresh, so after a configuration change a cached range
 * can meet newer rewards.
 */
#include "meta/services/level_chest_service.h"

#include <algorithm>
#include <limits>

#include "engine/runtime/log.h"

namespace meta::services {
namespace {

// Milestones keep the order of the configuration, unsorted and with duplicates, so the callers
// scan the whole list for a minimum or maximum.
std::vector<int> AllMilestones(const app::LevelChestsConfig& config) {
  std::vector<int> milestones;
  for (const auto& chest : config.chests)
    milestones.insert(milestones.end(), chest.levelsMilestones.begin(), chest.levelsMilestones.end());
  return milestones;
}

}  // namespace

LevelChestService::LevelChestService(std::shared_ptr<Calmorren::Data::IDataSource<app::LevelChestsConfig>> config,
                                     app::LevelChestsConfig builtIn)
    : config_(std::move(config)), builtIn_(std::move(builtIn)) {}

app::LevelChestsConfig LevelChestService::Config() {
  auto loaded = config_->Load();
  if (loaded.Result && !AllMilestones(*loaded.Result).empty()) return *std::move(loaded.Result);
  engine::Log::Warning("Level chests configuration lists no milestone; the built-in one is used");
  return builtIn_;
}

// The flag comes from the same record as the milestones, so a fallback to the built-in
// configuration brings its flag too.
bool LevelChestService::IsEnabled() { return Config().enable; }

ChestRange LevelChestService::GetChestRangeFor(int level) {
  if (const auto cached = rangesByPlayerLevel_.find(level); cached != rangesByPlayerLevel_.end()) return cached->second;
  const app::LevelChestsConfig config = Config();
  const std::vector<int> milestones = AllMilestones(config);
  const int highest = milestones.empty() ? 0 : *std::ranges::max_element(milestones);
  ChestRange range;
  if (highest < level) {
    // Past the milestones the ranges repeat; a range of no levels would
    // never end, so it holds at least one.
    const int every = std::max(1, config.chestForAllNextLevels.levelsIterations);
    // The - 1 keeps a level that closes a range inside it. With highest 20 and every 5, level 25
    // gives 4 / 5 = 0 and the range 20 to 25; level 26 gives 5 / 5 = 1 and 25 to 30.
    range.StartLevel = highest + every * ((level - highest - 1) / every);
    range.EndLevel = range.StartLevel + every;
  } else {
    // With milestones 5 and 10, level 5 gets 0 to 5 and level 6 gets 5 to 10. The highest
    // milestone is at least the level here, so a next one exists.
    range.StartLevel = GetPreviousMilestoneLevel(level, milestones);
    range.EndLevel = GetNextMilestoneLevel(level, milestones);
  }
  rangesByPlayerLevel_[level] = range;
  return range;
}

// Only EndLevel decides: the first chest listing it wins, and an end that is no milestone gets the
// repeating chest's reward.
app::GlimoRewardConfig LevelChestService::GetRewardFor(const ChestRange& range) {
  const app::LevelChestsConfig config = Config();
  for (const auto& chest : config.chests)
    if (std::ranges::find(chest.levelsMilestones, range.EndLevel) != chest.levelsMilestones.end()) return chest.reward;
  return config.chestForAllNextLevels.reward;
}

// The level itself is not yet won: in the range 5 to 10, level 8 gives 8 - 5 - 1 = 2, for levels 6
// and 7. Level 0 in the range 0 to 5 would give -1 and is raised to 0.
int LevelChestService::GetLevelNumberWithinChestRange(int level) {
  const ChestRange range = GetChestRangeFor(level);
  if (level >= range.EndLevel) return range.EndLevel - range.StartLevel - 1;
  return std::max(0, level - range.StartLevel - 1);
}

int LevelChestService::GetPreviousMilestoneLevel(int currentLevel, const std::vector<int>& milestoneLevels) {
  int previous = 0;
  for (int milestone : milestoneLevels)
    if (milestone < currentLevel) previous = std::max(previous, milestone);
  return previous;
}

int LevelChestService::GetNextMilestoneLevel(int currentLevel, const std::vector<int>& milestoneLevels) {
  int next = std::numeric_limits<int>::max();
  for (int milestone : milestoneLevels)
    if (milestone >= currentLevel) next = std::min(next, milestone);
  return next;
}

}  // namespace meta::services

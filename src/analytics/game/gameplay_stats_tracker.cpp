/*
 * Holds the running round as an optional record: present means a round is open, empty means none.
 * HandleGameStart or LoadFromDisk fills it, the progress methods change it in memory, SaveToDisk
 * stores it, and Reset empties both memory and storage. Progress calls without a round log an
 * error and change nothing.
 */
#include "analytics/game/gameplay_stats_tracker.h"

#include <algorithm>

#include "analytics/api/analytics_constants.h"
#include "foundation/persistent_data_source.h"

namespace analytics {

GameplayStatsTracker::GameplayStatsTracker(
    std::shared_ptr<foundation::ILog> log,
    std::shared_ptr<Calmorren::Data::IMutableDataSource<GameplayRoundStats>> dataSource)
    : dataSource_(std::move(dataSource)), log_(std::move(log)) {}

Calmorren::Data::IMutableDataSource<GameplayRoundStats>& GameplayStatsTracker::DataSource() {
  if (!dataSource_)
    dataSource_ = std::make_shared<Calmorren::Data::PersistentDataSource<GameplayRoundStats>>(
        AnalyticsConstants::GameplayRoundStatsDataPath, std::nullopt);
  return *dataSource_;
}

// The pointer is into currentStats_ and is valid only until the round is replaced or reset, so the
// callers use it at once.
GameplayRoundStats::RoundProgressData* GameplayStatsTracker::Progress() {
  if (currentStats_) return &currentStats_->CurrentRoundProgressData;
  log_->Error("[GameplayStatsTracker] Tried to set value to a Property but the data source is null!");
  return nullptr;
}

void GameplayStatsTracker::IncreaseNumberOfMoves() {
  if (auto* progress = Progress()) ++progress->NumberOfMoves;
}

void GameplayStatsTracker::SetGameLength(float seconds) {
  if (auto* progress = Progress()) progress->GameLength = seconds;
}

void GameplayStatsTracker::IncreaseGoalProgress(const std::string& goalTypeName) {
  auto* progress = Progress();
  if (!progress) return;
  auto& goals = progress->Goals;
  auto goal = std::ranges::find(goals, goalTypeName, &GoalProgressData::TypeName);
  // The iterator returned by insert replaces end(), so the increment below reaches the new entry
  // and makes its progress 1.
  if (goal == goals.end()) goal = goals.insert(goals.end(), GoalProgressData{goalTypeName, 0});
  ++goal->Progress;
}

const GameplayRoundStats::MetaData* GameplayStatsTracker::CurrentMetaData() const {
  return currentStats_ ? &currentStats_->CurrentMetaData : nullptr;
}

const GameplayRoundStats::RoundProgressData* GameplayStatsTracker::CurrentRoundProgressData() const {
  return currentStats_ ? &currentStats_->CurrentRoundProgressData : nullptr;
}

// Replaces a round that is still open without reporting it. Memory only: storage changes at the
// next SaveToDisk.
void GameplayStatsTracker::HandleGameStart(const GameplayRoundStats::MetaData& metaData) {
  GameplayRoundStats stats;
  stats.CurrentMetaData = metaData;
  // Each goal starts at 0, so one that never advances still appears in the end report.
  for (const auto& [typeName, target] : metaData.InitialGoals)
    stats.CurrentRoundProgressData.Goals.push_back(GoalProgressData{typeName, 0});
  currentStats_ = std::move(stats);
}

// Saving an empty value clears the stored round, so the next start does not find it and report it
// again.
void GameplayStatsTracker::Reset() {
  currentStats_.reset();
  Calmorren::Data::LogIfSaveFailed(DataSource().Save(std::nullopt), AnalyticsConstants::GameplayRoundStatsDataPath);
}

// Overwrites the round in memory even when nothing was loaded, so it belongs before the first
// round starts.
void GameplayStatsTracker::LoadFromDisk() { currentStats_ = DataSource().Load().Result; }

void GameplayStatsTracker::SaveToDisk() {
  if (!currentStats_) return;
  Calmorren::Data::LogIfSaveFailed(DataSource().Save(currentStats_), AnalyticsConstants::GameplayRoundStatsDataPath);
}

}  // namespace analytics

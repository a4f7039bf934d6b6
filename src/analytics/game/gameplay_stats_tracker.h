#pragma once

#include <memory>
#include <optional>
#include <string>

#include "analytics/api/i_gameplay_stats_tracker.h"
#include "foundation/data_source.h"
#include "foundation/i_log.h"

namespace analytics {

// The running round's statistics. Progress changes only the record in
// memory; the round analytics decide when it is written to
// "App/GameplayStats.json", which exists only while a round is open.
class GameplayStatsTracker final : public IGameplayStatsTracker {
 public:
  // `dataSource` null: the persistent file above, made on first use.
  explicit GameplayStatsTracker(
      std::shared_ptr<foundation::ILog> log,
      std::shared_ptr<Calmorren::Data::IMutableDataSource<GameplayRoundStats>> dataSource = nullptr);

  void IncreaseNumberOfMoves() override;
  void SetGameLength(float seconds) override;
  // Adds one to the first entry of that type, appended when missing.
  void IncreaseGoalProgress(const std::string& goalTypeName) override;
  [[nodiscard]] const GameplayRoundStats::MetaData* CurrentMetaData() const override;
  [[nodiscard]] const GameplayRoundStats::RoundProgressData* CurrentRoundProgressData() const override;
  [[nodiscard]] ScreenType WhereWasRoundLaunchedFrom() const override { return whereWasRoundLaunchedFrom_; }
  void SetWhereWasRoundLaunchedFrom(ScreenType screen) override { whereWasRoundLaunchedFrom_ = screen; }
  [[nodiscard]] ScreenType PreviousScreen() const override { return previousScreen_; }
  void SetPreviousScreen(ScreenType screen) override { previousScreen_ = screen; }
  [[nodiscard]] bool HasFullRoundData() const override { return currentStats_.has_value(); }
  void HandleGameStart(const GameplayRoundStats::MetaData& metaData) override;
  void Reset() override;
  void LoadFromDisk() override;
  void SaveToDisk() override;

 private:
  // The open round's progress, or null after logging the misuse.
  GameplayRoundStats::RoundProgressData* Progress();
  Calmorren::Data::IMutableDataSource<GameplayRoundStats>& DataSource();

  ScreenType whereWasRoundLaunchedFrom_ = ScreenType::Unknown;
  ScreenType previousScreen_ = ScreenType::Unknown;
  std::shared_ptr<Calmorren::Data::IMutableDataSource<GameplayRoundStats>> dataSource_;
  std::optional<GameplayRoundStats> currentStats_;
  std::shared_ptr<foundation::ILog> log_;
};

}  // namespace analytics

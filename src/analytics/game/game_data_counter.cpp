/*
 * Keeps the lifetime counters in one record that is read from the data source at first use and
 * then served from memory. Access goes through Loaded(), so no caller has to call Load() first.
 * The match, win and reset changes are saved at once.
 */
#include "analytics/game/game_data_counter.h"

#include "analytics/api/analytics_constants.h"
#include "foundation/persistent_data_source.h"

namespace analytics {

GameDataCounter::GameDataCounter(std::shared_ptr<Calmorren::Data::IMutableDataSource<Data>> dataSource)
    : dataSource_(std::move(dataSource)) {}

Calmorren::Data::IMutableDataSource<GameDataCounter::Data>& GameDataCounter::DataSource() {
  if (!dataSource_)
    dataSource_ = std::make_shared<Calmorren::Data::PersistentDataSource<Data>>(
        AnalyticsConstants::GameDataCounterDataPath, std::nullopt);
  return *dataSource_;
}

// A second call returns early, so increments not yet saved are not overwritten from disk.
void GameDataCounter::Load() {
  if (currentData_) return;
  // An unreadable file gives a new record, which the next save replaces.
  currentData_ = DataSource().Load().Result.value_or(Data{});
}

GameDataCounter::Data& GameDataCounter::Loaded() {
  Load();
  return *currentData_;
}

void GameDataCounter::IncrementMatchCount() {
  ++Loaded().MatchCount;
  Save();
}

void GameDataCounter::IncrementLevelWinCount() {
  ++Loaded().LevelWinCount;
  Save();
}

void GameDataCounter::ResetAttemptsOnCurrentLevel() {
  Loaded().AttemptsOnCurrentLevel = 1;
  Save();
}

void GameDataCounter::Save() {
  // Nothing loaded means nothing changed, so the stored record is left alone.
  if (!currentData_) return;
  Calmorren::Data::LogIfSaveFailed(DataSource().Save(currentData_), AnalyticsConstants::GameDataCounterDataPath);
}

}  // namespace analytics

#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "analytics/api/i_game_data_counter.h"
#include "foundation/data_source.h"
#include "foundation/json_codec.h"

namespace analytics {

// Lifetime game counters and the attempt number on the current level, in
// "App/GameDataCounter.json". The lose counter is kept for the interface
// only: nothing counts losses.
class GameDataCounter final : public IGameDataCounter {
 public:
  struct Data {
    std::int32_t MatchCount = 0;
    std::int32_t LevelWinCount = 0;
    std::int32_t AttemptsOnCurrentLevel = 1;

    bool operator==(const Data&) const = default;
    GLIMO_JSON_RECORD(Data, GLIMO_JSON_VERBATIM(MatchCount), GLIMO_JSON_VERBATIM(LevelWinCount),
                      GLIMO_JSON_VERBATIM(AttemptsOnCurrentLevel))
  };

  // `dataSource` null: the persistent file above, made on first use.
  explicit GameDataCounter(std::shared_ptr<Calmorren::Data::IMutableDataSource<Data>> dataSource = nullptr);

  [[nodiscard]] int MatchCount() override { return Loaded().MatchCount; }
  [[nodiscard]] int LevelWinCount() override { return Loaded().LevelWinCount; }
  [[nodiscard]] int LevelLoseCount() override { return 0; }
  [[nodiscard]] int AttemptsOnCurrentLevel() override { return Loaded().AttemptsOnCurrentLevel; }
  void IncrementMatchCount() override;
  void IncrementLevelWinCount() override;
  void IncrementLevelLoseCount() override {}
  // In memory only: the next save of the counter stores it.
  void IncrementAttemptsOnCurrentLevel() override { ++Loaded().AttemptsOnCurrentLevel; }
  void ResetAttemptsOnCurrentLevel() override;
  void Save() override;
  void Load() override;

 private:
  Data& Loaded();
  Calmorren::Data::IMutableDataSource<Data>& DataSource();

  std::shared_ptr<Calmorren::Data::IMutableDataSource<Data>> dataSource_;
  std::optional<Data> currentData_;
};

}  // namespace analytics

#pragma once

namespace analytics {

// Lifetime game counters, kept in "App/GameDataCounter.json". Every member
// loads the stored record first when nothing is loaded yet.
class IGameDataCounter {
 public:
  virtual ~IGameDataCounter() = default;
  [[nodiscard]] virtual int MatchCount() = 0;
  [[nodiscard]] virtual int LevelWinCount() = 0;
  [[nodiscard]] virtual int LevelLoseCount() = 0;
  [[nodiscard]] virtual int AttemptsOnCurrentLevel() = 0;
  virtual void IncrementMatchCount() = 0;
  virtual void IncrementLevelWinCount() = 0;
  virtual void IncrementLevelLoseCount() = 0;
  virtual void IncrementAttemptsOnCurrentLevel() = 0;
  virtual void ResetAttemptsOnCurrentLevel() = 0;
  virtual void Save() = 0;
  virtual void Load() = 0;
};

}  // namespace analytics

/*
 * Holds plain values about the level in play behind an interface, so that readers and writers need
 * not know the storage. Nothing here checks, saves or announces a change: a getter returns
 * whatever the last update or Reset left. Before the first update the numbers are 0 and the
 * strings are empty.
 */
#pragma once

#include <string>

namespace analytics {

// What the game's other analytics read about the level in play, held in
// memory for the run.
class IGameplayAnalyticsDataHolder {
 public:
  // Virtual so that an implementation can be destroyed through the interface.
  virtual ~IGameplayAnalyticsDataHolder() = default;
  [[nodiscard]] virtual int Seed() const = 0;
  [[nodiscard]] virtual int LevelBankId() const = 0;
  // The string getters return references, so the text seen through one changes with the next
  // update or Reset; copy it to keep a value.
  [[nodiscard]] virtual const std::string& LevelId() const = 0;
  [[nodiscard]] virtual const std::string& GameRoundId() const = 0;
  [[nodiscard]] virtual int MoveCount() const = 0;
  [[nodiscard]] virtual const std::string& GameResult() const = 0;
  [[nodiscard]] virtual int UserLevel() const = 0;
  virtual void UpdateSeed(int seed) = 0;
  virtual void UpdateLevelBankId(int levelBankId) = 0;
  virtual void UpdateLevelId(std::string levelId) = 0;
  virtual void UpdateGameRoundId(std::string gameRoundId) = 0;
  virtual void UpdateMoveCount(int moveCount) = 0;
  virtual void UpdateGameResult(std::string gameResult) = 0;
  virtual void UpdateUserLevel(int userLevel) = 0;
  // Clears everything but the user level.
  virtual void Reset() = 0;
};

// The getters hand out references to the members, so the holder must outlive their use. There is
// no locking, so calls from several threads need their own ordering.
class GameplayAnalyticsDataHolder final : public IGameplayAnalyticsDataHolder {
 public:
  [[nodiscard]] int Seed() const override { return seed_; }
  [[nodiscard]] int LevelBankId() const override { return levelBankId_; }
  [[nodiscard]] const std::string& LevelId() const override { return levelId_; }
  [[nodiscard]] const std::string& GameRoundId() const override { return gameRoundId_; }
  [[nodiscard]] int MoveCount() const override { return moveCount_; }
  [[nodiscard]] const std::string& GameResult() const override { return gameResult_; }
  [[nodiscard]] int UserLevel() const override { return userLevel_; }
  void UpdateSeed(int seed) override { seed_ = seed; }
  void UpdateLevelBankId(int levelBankId) override { levelBankId_ = levelBankId; }
  // Taken by value and moved, so a caller that passes a temporary pays for no copy.
  void UpdateLevelId(std::string levelId) override { levelId_ = std::move(levelId); }
  void UpdateGameRoundId(std::string gameRoundId) override { gameRoundId_ = std::move(gameRoundId); }
  void UpdateMoveCount(int moveCount) override { moveCount_ = moveCount; }
  void UpdateGameResult(std::string gameResult) override { gameResult_ = std::move(gameResult); }
  void UpdateUserLevel(int userLevel) override { userLevel_ = userLevel; }
  // A new per-level field must be cleared here too, or its value carries over into the next level.
  void Reset() override {
    seed_ = 0;
    levelBankId_ = 0;
    moveCount_ = 0;
    levelId_.clear();
    gameRoundId_.clear();
    gameResult_.clear();
  }

 private:
  int seed_ = 0;
  int levelBankId_ = 0;
  std::string levelId_;
  std::string gameRoundId_;
  int moveCount_ = 0;
  std::string gameResult_;
  // Left out of Reset because it describes the player and not one level.
  int userLevel_ = 0;
};

}  // namespace analytics

#pragma once

#include <memory>

#include "level/api/i_level_progression.h"

namespace level {

// The level being played: its status, the current level and its number,
// revives, the forced-lose and replay flags. The gameplay layer fills it
// before a level scope is built.
class GameplayStatus final : public IGameplayStatus {
 public:
  [[nodiscard]] Status CurrentStatus() const override { return status_; }
  engine::Event<>& GameplayStatusChanged() override { return changed_; }
  // Raises the change event only for a new status.
  void ChangeStatus(Status status) override;
  void Reset() override { status_ = Status::InProgress; }

 private:
  Status status_ = Status::InProgress;
  engine::Event<> changed_;
};

class LevelProgression final : public ILevelProgression {
 public:
  LevelProgression() = default;
  explicit LevelProgression(std::shared_ptr<ILevel> level) : current_(std::move(level)) {}

  engine::Event<>& RevivesCountChanged() override { return revives_changed_; }
  engine::Event<>& LevelNumberChanged() override { return number_changed_; }
  [[nodiscard]] std::shared_ptr<ILevel> CurrentLevel() const override { return current_; }
  void SetCurrentLevel(std::shared_ptr<ILevel> level) override { current_ = std::move(level); }
  IGameplayStatus& GameplayStatus() override { return status_; }
  [[nodiscard]] int LevelNumber() const override { return number_; }
  void SetLevelNumber(int levelNumber) override;
  [[nodiscard]] int RevivesCount() const override { return revives_; }
  void SetRevivesCount(int count) override;
  [[nodiscard]] bool ForceLose() const override { return force_lose_; }
  void SetForceLose(bool forceLose) override { force_lose_ = forceLose; }
  [[nodiscard]] bool IsReplay() const override { return replay_; }
  void SetIsReplay(bool isReplay) override { replay_ = isReplay; }
  // The first win (lose) condition of the current level that is met, if any;
  // each is asked once, in order, until one is.
  [[nodiscard]] std::shared_ptr<ILevelEndCondition> GetWinReason() const;
  [[nodiscard]] std::shared_ptr<ILevelEndCondition> GetLoseReason() const override;
  void ResetProgression() override;

 private:
  engine::Event<> revives_changed_;
  engine::Event<> number_changed_;
  std::shared_ptr<ILevel> current_;
  level::GameplayStatus status_;
  int number_ = 0;
  int revives_ = 0;
  bool force_lose_ = false;
  bool replay_ = false;
};

}  // namespace level

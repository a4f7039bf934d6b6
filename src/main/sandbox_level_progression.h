/*
 * Keeps the level, its number and its status in memory and raises an event when the number is set
 * or the status changes. The setters for revives, forced loss and replay ignore their argument, so
 * their getters stay constant.
 */
#pragma once

#include <memory>

#include "level/api/i_level_progression.h"

namespace sandbox {

// Holds the level being played until the game's level play exists: the
// current level, its number and its status; no revives, no lose rules.
class SandboxLevelProgression final : public level::ILevelProgression {
 public:
  engine::Event<>& RevivesCountChanged() override { return revivesChanged_; }
  engine::Event<>& LevelNumberChanged() override { return numberChanged_; }
  [[nodiscard]] std::shared_ptr<level::ILevel> CurrentLevel() const override { return current_; }
  // Raises no event. Set the level before the number if a LevelNumberChanged listener reads
  // CurrentLevel.
  void SetCurrentLevel(std::shared_ptr<level::ILevel> level) override { current_ = std::move(level); }
  level::IGameplayStatus& GameplayStatus() override { return status_; }
  [[nodiscard]] int LevelNumber() const override { return number_; }
  void SetLevelNumber(int levelNumber) override {
    number_ = levelNumber;
    // Raised even for an unchanged number, so going from 5 to 5 still notifies; listeners already
    // read the new value.
    numberChanged_.Raise();
  }
  [[nodiscard]] int RevivesCount() const override { return 0; }
  void SetRevivesCount(int) override {}
  [[nodiscard]] bool ForceLose() const override { return false; }
  void SetForceLose(bool) override {}
  [[nodiscard]] bool IsReplay() const override { return false; }
  void SetIsReplay(bool) override {}
  [[nodiscard]] std::shared_ptr<level::ILevelEndCondition> GetLoseReason() const override { return nullptr; }
  // Resets the status alone; the level and its number stay.
  void ResetProgression() override { status_.Reset(); }

 private:
  class Status final : public level::IGameplayStatus {
   public:
    [[nodiscard]] level::IGameplayStatus::Status CurrentStatus() const override { return status_; }
    engine::Event<>& GameplayStatusChanged() override { return changed_; }
    void ChangeStatus(level::IGameplayStatus::Status status) override {
      // Repeats are dropped, so Reset raises nothing while the status is already InProgress.
      if (status == status_) return;
      status_ = status;
      changed_.Raise();
    }
    void Reset() override { ChangeStatus(level::IGameplayStatus::Status::InProgress); }

   private:
    // Spelled in full because plain Status would name the enclosing class here.
    level::IGameplayStatus::Status status_ = level::IGameplayStatus::Status::InProgress;
    engine::Event<> changed_;
  };

  engine::Event<> revivesChanged_;
  engine::Event<> numberChanged_;
  std::shared_ptr<level::ILevel> current_;
  Status status_;
  int number_ = 0;
};

}  // namespace sandbox

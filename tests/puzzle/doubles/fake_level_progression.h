#pragma once

#include <memory>

#include "level/api/i_level_progression.h"

namespace puzzle::testing {

class FakeGameplayStatus final : public level::IGameplayStatus {
 public:
  [[nodiscard]] Status CurrentStatus() const override { return status_; }
  engine::Event<>& GameplayStatusChanged() override { return changed_; }
  void ChangeStatus(Status status) override {
    if (status == status_) return;
    status_ = status;
    changed_.Raise();
  }
  void Reset() override { status_ = Status::InProgress; }

 private:
  Status status_ = Status::InProgress;
  engine::Event<> changed_;
};

// Holds what the gameplay layer's preparation stores before a level scope is
// built: the current level and its number.
class FakeLevelProgression final : public level::ILevelProgression {
 public:
  engine::Event<>& RevivesCountChanged() override { return revives_changed_; }
  engine::Event<>& LevelNumberChanged() override { return number_changed_; }
  [[nodiscard]] std::shared_ptr<level::ILevel> CurrentLevel() const override { return current_; }
  void SetCurrentLevel(std::shared_ptr<level::ILevel> level) override { current_ = std::move(level); }
  level::IGameplayStatus& GameplayStatus() override { return status_; }
  [[nodiscard]] int LevelNumber() const override { return number_; }
  void SetLevelNumber(int levelNumber) override {
    number_ = levelNumber;
    number_changed_.Raise();
  }
  [[nodiscard]] int RevivesCount() const override { return revives_; }
  void SetRevivesCount(int count) override {
    revives_ = count;
    revives_changed_.Raise();
  }
  [[nodiscard]] bool ForceLose() const override { return force_lose_; }
  void SetForceLose(bool forceLose) override { force_lose_ = forceLose; }
  [[nodiscard]] bool IsReplay() const override { return replay_; }
  void SetIsReplay(bool isReplay) override { replay_ = isReplay; }
  [[nodiscard]] std::shared_ptr<level::ILevelEndCondition> GetLoseReason() const override {
    if (!current_) return nullptr;
    for (const auto& condition : current_->LoseLevelEndConditions())
      if (condition->IsConditionMet()) return condition;
    return nullptr;
  }
  void ResetProgression() override {
    status_.Reset();
    SetRevivesCount(0);
  }

 private:
  engine::Event<> revives_changed_;
  engine::Event<> number_changed_;
  std::shared_ptr<level::ILevel> current_;
  FakeGameplayStatus status_;
  int number_ = 0;
  int revives_ = 0;
  bool force_lose_ = false;
  bool replay_ = false;
};

}  // namespace puzzle::testing

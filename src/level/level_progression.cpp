#include "level/level_progression.h"

namespace level {

void GameplayStatus::ChangeStatus(Status status) {
  if (status == status_) return;
  status_ = status;
  changed_.Raise();
}

void LevelProgression::SetLevelNumber(int levelNumber) {
  number_ = levelNumber;
  number_changed_.Raise();
}

void LevelProgression::SetRevivesCount(int count) {
  revives_ = count;
  revives_changed_.Raise();
}

std::shared_ptr<ILevelEndCondition> LevelProgression::GetLoseReason() const {
  if (!current_) return nullptr;
  for (const auto& condition : current_->LoseLevelEndConditions())
    if (condition->IsConditionMet()) return condition;
  return nullptr;
}

void LevelProgression::ResetProgression() {
  status_.Reset();
  SetRevivesCount(0);
}

}  // namespace level

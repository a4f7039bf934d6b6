/*
 * Holds the state of the level in play and tells listeners about changes; win and lose reasons are
 * worked out from the current level's conditions on each call, not stored.
 */
#include "level/level_progression.h"

namespace level {

void GameplayStatus::ChangeStatus(Status status) {
  if (status == status_) return;
  // Stored before the event is raised, so a listener that reads CurrentStatus sees the new value.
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

namespace {

std::shared_ptr<ILevelEndCondition> FirstMet(const EndConditions& conditions) {
  for (const auto& condition : conditions)
    if (condition->IsConditionMet()) return condition;
  return nullptr;
}

}  // namespace

std::shared_ptr<ILevelEndCondition> LevelProgression::GetWinReason() const {
  return current_ ? FirstMet(current_->WinLevelEndConditions()) : nullptr;
}

std::shared_ptr<ILevelEndCondition> LevelProgression::GetLoseReason() const {
  return current_ ? FirstMet(current_->LoseLevelEndConditions()) : nullptr;
}

// Reset puts the status back without raising its event, whereas the revives event is raised even
// if the count was already 0. The level, its number and the force-lose and replay flags are kept.
void LevelProgression::ResetProgression() {
  status_.Reset();
  SetRevivesCount(0);
}

}  // namespace level

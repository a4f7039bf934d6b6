#pragma once

#include <memory>
#include <utility>

#include "level/api/i_level_end_condition.h"
#include "level/api/i_level_progression.h"

namespace level {

// Lost when the progression's force-lose flag is set at the moment of asking
// (the debug "lose" switch). Holds the progression weakly: the progression
// holds the level that holds this condition.
class ForceLevelEndCondition final : public ILevelEndCondition {
 public:
  explicit ForceLevelEndCondition(const std::shared_ptr<ILevelProgression>& levelProgression)
      : levelProgression_(levelProgression) {}
  [[nodiscard]] bool IsConditionMet() const override {
    const auto progression = levelProgression_.lock();
    return progression && progression->ForceLose();
  }

 private:
  std::weak_ptr<ILevelProgression> levelProgression_;
};

// Added when the player confirms leaving the level.
class ExitLevelEndCondition final : public ILevelEndCondition {
 public:
  [[nodiscard]] bool IsConditionMet() const override { return true; }
};

// Added when the player confirms restarting the level.
class RestartLevelEndCondition final : public ILevelEndCondition {
 public:
  [[nodiscard]] bool IsConditionMet() const override { return true; }
};

}  // namespace level

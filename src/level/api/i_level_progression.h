#pragma once

#include <memory>

#include "engine/runtime/event.h"
#include "level/api/i_gameplay_status.h"
#include "level/api/i_level.h"

namespace level {

// The application-wide holder of the level being played.
class ILevelProgression {
 public:
  virtual ~ILevelProgression() = default;
  virtual engine::Event<>& RevivesCountChanged() = 0;
  virtual engine::Event<>& LevelNumberChanged() = 0;
  // Absent before a level is loaded.
  [[nodiscard]] virtual std::shared_ptr<ILevel> CurrentLevel() const = 0;
  virtual void SetCurrentLevel(std::shared_ptr<ILevel> level) = 0;
  virtual IGameplayStatus& GameplayStatus() = 0;
  [[nodiscard]] virtual int LevelNumber() const = 0;
  virtual void SetLevelNumber(int levelNumber) = 0;
  [[nodiscard]] virtual int RevivesCount() const = 0;
  virtual void SetRevivesCount(int count) = 0;
  [[nodiscard]] virtual bool ForceLose() const = 0;
  virtual void SetForceLose(bool forceLose) = 0;
  [[nodiscard]] virtual bool IsReplay() const = 0;
  virtual void SetIsReplay(bool isReplay) = 0;
  // The first met lose condition, or null.
  [[nodiscard]] virtual std::shared_ptr<ILevelEndCondition> GetLoseReason() const = 0;
  virtual void ResetProgression() = 0;
};

}  // namespace level

#pragma once

#include "engine/di/disposable.h"
#include "engine/di/entry_points.h"
#include "engine/runtime/event.h"

namespace meta {

// The player's progress through the levels: levels won in total, content
// levels won in order, and the replay cursor used once every content level
// is won.
class IUserProgression : public engine::di::IInitializable, public engine::di::IDisposable {
 public:
  // Raised at the end of every IncrementLevelProgress.
  engine::Event<> LevelProgressIncreased;
  // Levels won in total, content and replay.
  [[nodiscard]] virtual int FinishedLevels() const = 0;
  // The last content level won in order; the next content level follows it.
  [[nodiscard]] virtual int RealLevel() const = 0;
  // The next replay level is ReplayLevel + 1.
  [[nodiscard]] virtual int ReplayLevel() const = 0;
  [[nodiscard]] virtual bool IsProgressionLoaded() const = 0;
  // Finished levels plus 1: the number shown and reported.
  [[nodiscard]] int CurrentLevelNumber() const { return FinishedLevels() + 1; }
  // A won level; `isRealProgress` is false for a replay.
  virtual void IncrementLevelProgress(bool isRealProgress) = 0;
  // Places real progress and the replay cursor for `newLevel` won levels.
  virtual void SetLevelProgress(int newLevel, int totalLevelCount) = 0;
  virtual void SetFinishedLevels(int newLevel) = 0;
  void Initialize() override {}
  void Dispose() override {}
};

}  // namespace meta

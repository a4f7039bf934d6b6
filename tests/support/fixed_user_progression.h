#pragma once

#include "meta/api/i_user_progression.h"

namespace test_support {

// Progress held in memory and set by the test; a won level advances it the
// way the real progression does for content levels.
class FixedUserProgression final : public meta::IUserProgression {
 public:
  int finishedLevels = 0;
  int realLevel = 0;
  int replayLevel = 9;

  // The state a player at `levelNumber` has when every level so far was
  // content.
  void SetCurrentLevel(int levelNumber) {
    finishedLevels = levelNumber - 1;
    realLevel = levelNumber - 1;
  }

  [[nodiscard]] int FinishedLevels() const override { return finishedLevels; }
  [[nodiscard]] int RealLevel() const override { return realLevel; }
  [[nodiscard]] int ReplayLevel() const override { return replayLevel; }
  [[nodiscard]] bool IsProgressionLoaded() const override { return true; }
  void IncrementLevelProgress(bool isRealProgress) override {
    ++finishedLevels;
    if (isRealProgress) ++realLevel;
    LevelProgressIncreased.Raise();
  }
  void SetLevelProgress(int newLevel, int /*totalLevelCount*/) override { realLevel = newLevel; }
  void SetFinishedLevels(int newLevel) override { finishedLevels = newLevel; }
};

}  // namespace test_support

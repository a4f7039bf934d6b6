/*
 * Steps the current level through DebugLevelSwitchingService and checks what is written to the
 * user progression. Level numbers count from one while the stored progress counts from zero, so
 * each case converts between the two. The recording progression also keeps the level total that
 * arrives with the new progress.
 */
#include "devtools/debug_level_switching_service.h"

#include <gtest/gtest.h>

#include <string>

#include "support/counted_chapter_service.h"

namespace devtools {
namespace {

// Records the bound the catalogue passes with the level progress.
class BoundRecordingProgression final : public meta::IUserProgression {
 public:
  [[nodiscard]] int FinishedLevels() const override { return finished; }
  [[nodiscard]] int RealLevel() const override { return real; }
  [[nodiscard]] int ReplayLevel() const override { return 0; }
  [[nodiscard]] bool IsProgressionLoaded() const override { return true; }
  void IncrementLevelProgress(bool) override {}
  void SetLevelProgress(int newLevel, int totalLevelCount) override {
    real = newLevel;
    bound = totalLevelCount;
  }
  void SetFinishedLevels(int newLevel) override { finished = newLevel; }
  int finished = 0, real = 0, bound = 0;
};

struct SwitchCase {
  const char* name;
  int level, delta, next;
};

class SwitchLevel : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SwitchLevel, TheNextLevelPlayedIsTheCurrentOnePlusTheStep) {
  BoundRecordingProgression progression;
  // Being on level 5 means that 4 levels are finished and the stored level is 4.
  progression.finished = progression.real = GetParam().level - 1;
  test_support::CountedChapterService catalogue(40);
  DebugLevelSwitchingService(progression, catalogue).SwitchLevel(GetParam().delta);
  EXPECT_EQ(progression.CurrentLevelNumber(), GetParam().next);
  EXPECT_EQ(progression.real, GetParam().next - 1);
  // The catalogue of 40 levels must supply the total passed with the progress, whichever way the
  // step goes.
  EXPECT_EQ(progression.bound, 40);
}

// From level 5 the stored 4 becomes 5 or 3, read as level 6 or 4. A step back from level 1 keeps
// the stored 0, so the player stays on level 1.
INSTANTIATE_TEST_SUITE_P(Steps, SwitchLevel,
                         ::testing::Values(SwitchCase{"Next", 5, +1, 6}, SwitchCase{"Previous", 5, -1, 4},
                                           SwitchCase{"FromTheFirst", 1, +1, 2},
                                           SwitchCase{"BeforeTheFirst", 1, -1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace devtools

#include <gtest/gtest.h>

#include "app/sandbox/built_in_level_catalogue.h"
#include "app/sandbox/built_in_levels.h"
#include "board_fixture.h"
#include "levels/level_files.h"
#include "puzzle/controllers/tasks_group_service.h"

namespace sandbox::testing {
namespace {

// Frames a pour may wait for its bottles to be free, and the queues may
// take to drain after the last tap (a fill, a reveal, a celebration and
// the win's pause fit many times over).
constexpr int kMaxWaitFrames = 60 * 5;
constexpr int kMaxDrainFrames = 60 * 10;

class SolutionBotTest : public BoardFixture, public ::testing::WithParamInterface<int> {};

TEST(BuiltInLevelSet, HasLevelsToPlay) { EXPECT_GT(BuiltInLevels().Count(), 0); }

// Each built-in level played by taps along its stored solution.
TEST_P(SolutionBotTest, StoredSolutionWinsByTapsOnce) {
  const int number = GetParam();
  BuiltInLevelCatalogue catalogue(loop_, BuiltInLevels());
  auto level = catalogue.Load(number);
  const auto solution = levels::ReadSolutionFile(BuiltInLevels::DefaultFolder() / levels::SolutionFileName(number));
  ASSERT_EQ(solution.guid, level.Guid) << "the stored solution is for another level";
  Open(std::move(level), number);

  for (const auto& move : solution.moves)
    ASSERT_TRUE(bot_->TryPour({move.from, move.to}, kMaxWaitFrames)) << move.from << " -> " << move.to;
  ASSERT_EQ(session_->WinCount(), 0) << "won before the last pour played";

  for (int i = 0; i < kMaxDrainFrames && (session_->WinCount() == 0 || session_->Tasks().IsAnyRunning()); ++i)
    bot_->Step();
  EXPECT_EQ(session_->WinCount(), 1);
  EXPECT_FALSE(session_->Tasks().IsAnyRunning());
  bot_->Step(120);
  EXPECT_EQ(session_->WinCount(), 1) << "the win fires once";
  EXPECT_FALSE(AnyPresenterToken());
}

INSTANTIATE_TEST_SUITE_P(BuiltIn, SolutionBotTest, ::testing::Range(1, BuiltInLevels().Count() + 1),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace sandbox::testing

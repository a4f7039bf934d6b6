#include <gtest/gtest.h>

#include "board_fixture.h"
#include "levels/level_generator.h"
#include "levels/seeded_random.h"
#include "puzzle/controllers/tasks_group_service.h"

namespace sandbox::testing {
namespace {

constexpr int kGeneratedLevels = 50;
constexpr int kMaxPours = 300;
constexpr int kMaxWaitFrames = 60 * 5;
constexpr int kMaxDrainFrames = 60 * 10;
// Steps queued a few frames after the move that causes them (a reveal)
// must have had their chance before the board counts as stuck.
constexpr int kQuietFrames = 5;

// The level of one seed: the generator's first acceptable deal, with more
// colours and hidden layers for later seeds.
Game::Configs::LevelConfig GeneratedLevel(int index) {
  levels::LevelRecipe recipe;
  recipe.colors = 2 + index % 4;
  recipe.emptyBottles = 1 + index % 2;
  recipe.hiddenBottles = index % 3;
  recipe.hiddenAmount = recipe.hiddenBottles > 0 ? 1 + index % 2 : 0;
  levels::LevelGenerator generator(0xB0771E5ull + static_cast<std::uint64_t>(index));
  for (int attempt = 0; attempt < 200; ++attempt)
    if (auto level = generator.TryGenerate(recipe)) return level->level;
  throw std::runtime_error("no level for seed " + std::to_string(index));
}

class RandomBotTest : public BoardFixture, public ::testing::WithParamInterface<int> {};

// Random valid taps until the level is won or nothing can be poured.
TEST_P(RandomBotTest, RandomPoursLeaveNoQueueRunningAndNoBottleBlocked) {
  Open(GeneratedLevel(GetParam()), GetParam() + 1);
  levels::SeededRandom random(static_cast<std::uint64_t>(GetParam()) * 7919u + 1u);
  int pours = 0;
  while (session_->WinCount() == 0 && pours < kMaxPours) {
    auto valid = bot_->ValidPours();
    if (valid.empty()) {
      // Nothing free to pour: wait for the board to come to rest, then look again.
      ASSERT_TRUE(bot_->Settle(kMaxDrainFrames)) << "a queue never drained";
      bot_->Step(kQuietFrames);
      if (!session_->Tasks().IsAnyRunning() && bot_->ValidPours().empty()) break;
      continue;
    }
    const auto pour = valid[static_cast<std::size_t>(random.Below(static_cast<int>(valid.size())))];
    ASSERT_TRUE(bot_->TryPour(pour, kMaxWaitFrames)) << pour.first << " -> " << pour.second;
    ++pours;
  }

  bot_->Step(kQuietFrames);
  ASSERT_TRUE(bot_->Settle(kMaxDrainFrames)) << "a queue never drained";
  bot_->Step(90);
  RecordProperty("pours", pours);
  RecordProperty("won", session_->WinCount());  // a win decided by the last pour fires after a pause
  EXPECT_FALSE(session_->Tasks().IsAnyRunning());
  EXPECT_FALSE(AnyPresenterToken());
  EXPECT_LE(session_->WinCount(), 1);
  // A level that is not won has no pour left at all.
  if (session_->WinCount() == 0 && pours < kMaxPours) EXPECT_TRUE(bot_->ValidPours().empty());
}

INSTANTIATE_TEST_SUITE_P(Generated, RandomBotTest, ::testing::Range(0, kGeneratedLevels),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

}  // namespace
}  // namespace sandbox::testing

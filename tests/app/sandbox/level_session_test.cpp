#include <gtest/gtest.h>

#include "app/sandbox/built_in_level_catalogue.h"
#include "app/sandbox/built_in_levels.h"
#include "board_fixture.h"

namespace sandbox::testing {
namespace {

using LevelSessionTest = BoardFixture;

// The next level comes before the old board has been removed at the end of
// a frame: taps must reach the new bottles, not the old ones.
TEST_F(LevelSessionTest, EndedSessionsBoardTakesNoTapsAnyMore) {
  BuiltInLevelCatalogue levels(loop_, BuiltInLevels());
  Open(levels.Load(1), 1);
  bot_->Step();
  Open(levels.Load(1), 1);
  ASSERT_TRUE(bot_->Tap(0));
  EXPECT_TRUE(session_->Bottles().TryGetValue(0)->IsSelected());
}

}  // namespace
}  // namespace sandbox::testing

/*
 * Checks what is left on disk when the game dies in the middle of a level, by killing a forked
 * child that has locked a life. The parent prepares the files, waits for the child's death, then
 * starts a new session on the same folder and reads coins and lives back.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "foundation/memory_data_sources.h"
#include "meta/economy/lives_fixture.h"
#include "meta/economy/user_coins_service.h"

namespace meta {
namespace {

class KillTest : public testing::LivesTest {
 protected:
  // Uses the current session's inventory, so Run() must come first and a new session needs a new
  // call.
  std::shared_ptr<UserCoinsService> Coins() {
    auto coins = std::make_shared<UserCoinsService>(
        session->inventory, analytics,
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::CoinsConfig>>(app::CoinsConfig{100}),
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::CoinsForWinsConfig>>(),
        std::make_shared<Calmorren::Data::InMemoryDataSource<app::GameEndFlow>>());
    coins->PostInitialize();
    return coins;
  }
};

TEST_F(KillTest, AProcessKilledMidLevelLosesTheLockedLifeAndKeepsItsCoins) {
  Run();
  Coins()->RemoveCoins(40);
  // Dropped before the fork, so that child and parent do not both hold an open session on the same
  // files.
  session.reset();

  const pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // The killed game: a level started, a life staked, then SIGKILL.
    Run();
    session->lives->LockLife();
    // SIGKILL cannot be caught, so no destructor or exit handler runs in the child. The _exit
    // after it is reached only if raise fails, and the WIFSIGNALED check then stops the test.
    std::raise(SIGKILL);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  analytics->calls.clear();
  Run();
  auto coins = Coins();
  // 100 start coins less 40; the start grant is not paid again.
  EXPECT_EQ(coins->CurrentCoins(), 60);
  EXPECT_EQ(session->lives->CurrentLives(), 4);
  EXPECT_EQ(session->lives->LockedLives(), 0);
  EXPECT_EQ(analytics->calls, std::vector<std::string>{"lives IntroScreen -1 5 "});
  // The clock has not moved, so the full restore time is left.
  EXPECT_EQ(session->restorer->GetSecondsLeftForNextRestore(), 1800);
}

}  // namespace
}  // namespace meta

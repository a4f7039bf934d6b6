#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/prefs/player_prefs.h"
#include "engine/prefs/scoped_data_folder.h"
#include "foundation/logger_factory.h"
#include "liveops/core/live_ops_user.h"

namespace Calmorren::LiveOps {
namespace {

std::string NameOf(std::int64_t id) { return "t" + std::to_string(id); }

// Pushes triggers from `next` on, writing each id to `report` once its
// push has returned.
[[noreturn]] void PushForever(std::int64_t next, int report) {
  Logging::LoggerFactory loggers;
  LiveOpsUser user(loggers, "install");
  for (;; ++next) {
    user.AddTrigger(NameOf(next), Json{{"id", next}});
    if (::write(report, &next, sizeof next) != sizeof next) ::_exit(3);
  }
}

// A child pushes triggers and is killed with SIGKILL at random moments;
// after each kill the queue reloads with every trigger whose push returned,
// in order, plus at most the one in flight.
TEST(TriggerQueueCrashTest, AKilledPusherLosesNoTriggerWhosePushReturned) {
  const engine::testing::ScopedDataFolder folder;
  engine::PlayerPrefs::DeleteAll();
  Logging::LoggerFactory loggers;
  std::mt19937 random(20261229);
  std::uniform_int_distribution<int> delayUs(0, 30'000);
  std::int64_t next = 1;
  for (int kill = 0; kill < 25; ++kill) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipeEnds[0]);
      PushForever(next, pipeEnds[1]);
    }
    ::close(pipeEnds[1]);
    // However slow the machine, the child has pushed once before it dies.
    std::int64_t lastReturned = next - 1;
    ASSERT_EQ(::read(pipeEnds[0], &lastReturned, sizeof lastReturned), static_cast<ssize_t>(sizeof lastReturned));
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the pusher stopped by itself";
    for (std::int64_t id; ::read(pipeEnds[0], &id, sizeof id) == sizeof id;) lastReturned = id;
    ::close(pipeEnds[0]);

    LiveOpsUser user(loggers, "install");
    const auto& queue = user.TriggerQueue();
    ASSERT_GE(static_cast<std::int64_t>(queue.size()), lastReturned - next + 1) << "after kill " << kill;
    ASSERT_LE(static_cast<std::int64_t>(queue.size()), lastReturned - next + 2) << "after kill " << kill;
    for (std::size_t i = 0; i < queue.size(); ++i) ASSERT_EQ(queue[i].Key, NameOf(next + static_cast<std::int64_t>(i)));

    // The server takes them, and the next child goes on.
    next += static_cast<std::int64_t>(queue.size());
    user.ReleaseSentTriggers(queue.size());
  }
  EXPECT_GT(next, 25) << "the children pushed too little to test anything";
}

}  // namespace
}  // namespace Calmorren::LiveOps

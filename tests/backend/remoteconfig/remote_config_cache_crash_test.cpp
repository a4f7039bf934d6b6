#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/prefs/atomic_file.h"
#include "provider_fixture.h"

namespace Calmorren::RemoteConfig {
namespace {

using namespace Testing;

// A document large enough that a cache write takes a while; its padding
// tells which generation wrote it.
std::string DocumentOf(int generation) {
  return R"({"lives":{"max_lives":)" + std::to_string(generation) + R"(},"configs":{"localizations":{"url":"u"}},)" +
         R"("padding":")" + std::string(256 * 1024, static_cast<char>('a' + generation % 26)) + R"("})";
}

class RemoteConfigCacheCrashTest : public ::testing::Test, public ProviderFixture<> {
 protected:
  // Writes a byte to `written` after each applied document, so the parent
  // can tell a completed write from a slow start on a loaded machine.
  [[noreturn]] void ApplyForever(int written) {
    auto provider = MakeProvider();
    provider->Initialize();
    for (int generation = 1;; ++generation) {
      provider->HandleFetchedConfig(DocumentOf(generation));
      provider->ApplyFetchedConfig();
      const char done = 1;
      (void)!::write(written, &done, 1);
    }
  }
};

// A child applies new documents in a loop and is killed at random moments;
// after every kill the cache must load as one whole document.
TEST_F(RemoteConfigCacheCrashTest, AKilledCacheWriteLeavesTheOldOrTheNewDocument) {
  loggers_.Settings().SetLogLevel(Logging::LogLevel::Error);
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> delay_us(0, 300000);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int kills = 0;
  int newest = 0;
  for (; kills < 30 && std::chrono::steady_clock::now() < deadline; ++kills) {
    int pipe_fds[2];
    ASSERT_EQ(::pipe(pipe_fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(pipe_fds[0]);
      ApplyForever(pipe_fds[1]);
    }
    ::close(pipe_fds[1]);
    // Every other round lets the first write finish before the random
    // delay, so kills land both before and after completed writes.
    if (kills % 2 == 1) {
      pollfd first_write{pipe_fds[0], POLLIN, 0};
      ASSERT_EQ(::poll(&first_write, 1, 30000), 1) << "the child wrote nothing";
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us(random)));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ::close(pipe_fds[0]);

    log_.Clear();
    auto reader = MakeProvider();
    reader->Initialize();
    ASSERT_FALSE(log_.Contains("Cached config is invalid")) << "torn cache after kill " << kills;
    const ConfigRecord lives = reader->GetRecord(ConfigType::Of<LivesConfig>());
    ASSERT_TRUE(lives);
    const int generation = static_cast<const LivesConfig*>(lives.get())->maxLives;
    // Either a whole document of the child or the built-in one (max_lives 5,
    // before the first write); never a mix.
    if (std::filesystem::exists(CachePath())) {
      ASSERT_EQ(engine::ReadWholeFile(CachePath()), DocumentOf(generation)) << "after kill " << kills;
      newest = std::max(newest, generation);
    }
  }
  EXPECT_GE(kills, 10) << "too few rounds ran before the deadline";
  EXPECT_GT(newest, 0) << "no kill landed after a completed write";
}

}  // namespace
}  // namespace Calmorren::RemoteConfig
